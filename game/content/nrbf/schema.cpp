/*
 * Builds the two linked class schemas of a designer table, the row class and the table class whose
 * single array member refers to it.
 */
#include "game/content/nrbf/schema.h"

namespace Orvane::Nrbf {

ClassSchemaPtr MakeTableSchema(std::string table_class, std::string row_class, std::string array_field,
                               std::vector<Member> row_members, std::string library) {
  // `library` is copied here because the table's schema still needs it below.
  auto row = std::make_shared<ClassSchema>(ClassSchema{table_class + "+" + row_class, std::move(row_members), library});
  return std::make_shared<ClassSchema>(
      ClassSchema{std::move(table_class), {Member::ClassArray(std::move(array_field), std::move(row))}, std::move(library)});
}

}  // namespace Orvane::Nrbf
