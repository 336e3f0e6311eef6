/*
 * Fills the LibXlsx table by loading libxlsxwriter and binding, one by one, the twelve functions
 * the workbook writer calls through it.
 */
#include "view/libxlsx.h"

#include "session/librarytable.h"

namespace tallow {

const LibXlsx *libXlsx(QString *error)
{
    return LibraryTable::table<LibXlsx>(error, [](LibXlsx &api) {
        // A function-local static, so the library object is built once per process, the first time
        // this lambda runs. Its arguments are the library's name, major version 4 and two message
        // templates: one for a load failure and one for a missing function.
        static LibraryTable library(
            QStringLiteral("xlsxwriter"), 4,
            QStringLiteral("无法载入 Excel 写入库 libxlsxwriter.so.4（请安装 libxlsxwriter4）：%1"),
            QStringLiteral("Excel 写入库 libxlsxwriter.so.4 中没有 %1：版本太旧。"));
        // Each resolve fills one pointer by its exported symbol name, which must match the
        // function the LibXlsx field's type was taken from.
        library.resolve(api.format_set_num_format, "format_set_num_format");
        library.resolve(api.lxw_strerror, "lxw_strerror");
        library.resolve(api.workbook_add_format, "workbook_add_format");
        library.resolve(api.workbook_add_worksheet, "workbook_add_worksheet");
        library.resolve(api.workbook_close, "workbook_close");
        library.resolve(api.workbook_new_opt, "workbook_new_opt");
        library.resolve(api.workbook_set_properties, "workbook_set_properties");
        library.resolve(api.worksheet_freeze_panes, "worksheet_freeze_panes");
        library.resolve(api.worksheet_set_column_opt, "worksheet_set_column_opt");
        library.resolve(api.worksheet_write_datetime, "worksheet_write_datetime");
        library.resolve(api.worksheet_write_number, "worksheet_write_number");
        library.resolve(api.worksheet_write_string, "worksheet_write_string");
        // Whatever the library recorded while loading or binding becomes this lambda's result for
        // table.
        return library.error();
    });
}

} // namespace tallow
