#include "libxlsx.h"

#include <QLibrary>

namespace tallow {

namespace {

struct Loaded
{
    LibXlsx api{};
    QString error;
};

Loaded load()
{
    Loaded loaded;
    // Kept open for the life of the process, as a linked library would be.
    static QLibrary library(QStringLiteral("xlsxwriter"), 4);
    if (!library.load()) {
        loaded.error = QStringLiteral("无法载入 Excel 写入库 libxlsxwriter.so.4（请安装 libxlsxwriter4）：%1")
                           .arg(library.errorString());
        return loaded;
    }
    LibXlsx &api = loaded.api;
    auto resolve = [&](auto &function, const char *name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
        if (!function && loaded.error.isEmpty())
            loaded.error = QStringLiteral("Excel 写入库 libxlsxwriter.so.4 中没有 %1：版本太旧。")
                               .arg(QString::fromLatin1(name));
    };
    resolve(api.format_set_num_format, "format_set_num_format");
    resolve(api.lxw_strerror, "lxw_strerror");
    resolve(api.workbook_add_format, "workbook_add_format");
    resolve(api.workbook_add_worksheet, "workbook_add_worksheet");
    resolve(api.workbook_close, "workbook_close");
    resolve(api.workbook_new_opt, "workbook_new_opt");
    resolve(api.worksheet_freeze_panes, "worksheet_freeze_panes");
    resolve(api.worksheet_set_column_opt, "worksheet_set_column_opt");
    resolve(api.worksheet_write_datetime, "worksheet_write_datetime");
    resolve(api.worksheet_write_number, "worksheet_write_number");
    resolve(api.worksheet_write_string, "worksheet_write_string");
    return loaded;
}

} // namespace

const LibXlsx *libXlsx(QString *error)
{
    static const Loaded loaded = load(); // made once, by whichever thread asks first
    if (!loaded.error.isEmpty()) {
        if (error)
            *error = loaded.error;
        return nullptr;
    }
    return &loaded.api;
}

} // namespace tallow
