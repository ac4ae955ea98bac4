/*
 * Turns the records of a TFonteExportacao into an .xlsx file through libxlsxwriter. TPlanilha
 * holds the open workbook and needs one order of calls: cabecalho, then registro for each record,
 * then concluir, which closes and so writes the file. GravarPlanilhaExcel points it at a temporary
 * file in the destination's folder and renames that over the destination at the very end, so an
 * earlier error leaves an existing workbook as it was. Error codes from the cell and close calls
 * go through verificar and become an Excecao naming the destination.
 */
#include "framework/output/PlanilhaExcel.h"

#include "framework/output/ArquivoTextoExportacao.h"
#include "framework/core/Excecao.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>
#include <xlsxwriter.h>

namespace {

// Counts the label row too, so 1048575 records fit.
constexpr lxw_row_t LinhasPlanilha = 1048576;   // the format's limit
constexpr int MaximoTexto = 32767;              // characters of one cell
constexpr double LarguraMaxima = 60;

// Owns the workbook from construction until concluir gives it up for closing. The sheet and the
// formats belong to the workbook and are not freed separately.
class TPlanilha {
public:
    TPlanilha(const QString &arquivo, const QString &temporario) : m_arquivo(arquivo)
    {
        lxw_workbook_options opcoes{};
        // In this mode the library keeps only the current row in memory, so rows must be written
        // from top to bottom and a finished row cannot be revisited.
        opcoes.constant_memory = LXW_TRUE;
        const QByteArray nome = QFile::encodeName(temporario);
        m_pasta = workbook_new_opt(nome.constData(), &opcoes);
        if (!m_pasta) falhar(QStringLiteral("não foi possível criar a planilha."));
        m_folha = workbook_add_worksheet(m_pasta, "Teste");
        if (!m_folha) falhar(QStringLiteral("não foi possível criar a planilha."));
        m_fmtDecimal = formato("#,##0.00");
        m_fmtData = formato("dd/mm/yyyy");
        m_fmtHora = formato("hh:mm:ss");
        m_fmtDataHora = formato("dd/mm/yyyy hh:mm:ss");
        m_fmtRotulo = workbook_add_format(m_pasta);
        format_set_bold(m_fmtRotulo);
    }
    ~TPlanilha()
    {
        if (m_pasta) lxw_workbook_free(m_pasta);   // abandoned: nothing is written
    }

    void cabecalho(const TFonteExportacao &fonte)
    {
        // Sizes the width table that medir updates, with 8 characters as the least width; this is
        // why the labels must come before the records.
        m_larguras.assign(size_t(fonte.quantidadeCampos()), 8.0);
        for (int c = 0; c < fonte.quantidadeCampos(); ++c) {
            texto(0, lxw_col_t(c), fonte.rotulo(c), m_fmtRotulo);
            medir(c, fonte.rotulo(c));
        }
    }

    void registro(const TFonteExportacao &fonte)
    {
        // Row 0 holds the labels, so the increment comes first and record 1 lands in row 1. Record
        // 1048575 takes the last row, index 1048575; one more raises before any of its cells is
        // written.
        if (++m_linha >= LinhasPlanilha)
            falhar(QStringLiteral("a listagem passa do limite de %1 linhas de uma planilha.").arg(LinhasPlanilha));
        for (int c = 0; c < fonte.quantidadeCampos(); ++c) celula(lxw_col_t(c), fonte.tipo(c), fonte.valor(c));
    }

    void concluir()
    {
        // Widths wait until here because the longest text is known only after the last record. A
        // longest text of 20 characters gives 22, and one of 75 is held at 60.
        for (size_t c = 0; c < m_larguras.size(); ++c)
            verificar(worksheet_set_column(m_folha, lxw_col_t(c), lxw_col_t(c), std::min(m_larguras[c] + 2, LarguraMaxima), nullptr));
        lxw_workbook *pasta = m_pasta;
        // Cleared before the call because workbook_close frees the workbook even when it returns
        // an error; the destructor would otherwise free it a second time.
        m_pasta = nullptr;   // closing frees it
        verificar(workbook_close(pasta));
    }

private:
    lxw_format *formato(const char *mascara)
    {
        lxw_format *f = workbook_add_format(m_pasta);
        format_set_num_format(f, mascara);
        return f;
    }

    void medir(int c, const QString &t)
    {
        if (size_t(c) < m_larguras.size()) m_larguras[size_t(c)] = std::max(m_larguras[size_t(c)], double(t.size()));
    }

    void texto(lxw_row_t linha, lxw_col_t c, const QString &t, lxw_format *fmt = nullptr)
    {
        // An empty text writes no cell at all, not even its format.
        if (t.isEmpty()) return;
        // The cut counts UTF-16 units and comes before the conversion, so it never splits the
        // bytes of a UTF-8 sequence.
        const QByteArray utf8 = t.left(MaximoTexto).toUtf8();
        verificar(worksheet_write_string(m_folha, linha, c, utf8.constData(), fmt));
    }

    void numero(lxw_col_t c, double v, lxw_format *fmt = nullptr) { verificar(worksheet_write_number(m_folha, m_linha, c, v, fmt)); }

    void dataHora(lxw_col_t c, const QDateTime &d, lxw_format *fmt)
    {
        // Milliseconds become a fraction of the seconds: 5 s and 250 ms give 5.25.
        lxw_datetime dt{d.date().year(), d.date().month(), d.date().day(), d.time().hour(), d.time().minute(),
                        d.time().second() + d.time().msec() / 1000.0};
        verificar(worksheet_write_datetime(m_folha, m_linha, c, &dt, fmt));
    }

    // Picks the cell kind by field type, not by the variant's content. Null becomes 0 for numbers,
    // false for Booleans and midnight for times, while a null date is written as its display text.
    // The width is measured on the display text even when the cell holds a number.
    void celula(lxw_col_t c, TipoCampo tipo, const QVariant &v)
    {
        const bool nulo = !v.isValid() || v.isNull();
        const QString exibido = TextoCampoExportacao(tipo, v);
        medir(int(c), exibido);
        switch (tipo) {
        case TipoCampo::Inteiro:
        case TipoCampo::Grande: {
            // A Decimal contributes its integer part only. The limits themselves, plus and minus
            // 9007199254740992, still go as numbers; 9007199254740993 goes as text.
            const qlonglong n = nulo ? 0 : (v.metaType() == QMetaType::fromType<Decimal>() ? v.value<Decimal>().parteInteira() : v.toLongLong());
            // beyond 2^53 a spreadsheet number loses digits: such codes go as text
            if (n > (1LL << 53) || n < -(1LL << 53)) texto(m_linha, c, QString::number(n));
            else numero(c, double(n));
            return;
        }
        case TipoCampo::Decimal:
        case TipoCampo::Real: {
            double d = 0;
            if (!nulo) d = v.metaType() == QMetaType::fromType<Decimal>() ? v.value<Decimal>().paraDouble() : v.toDouble();
            numero(c, d, m_fmtDecimal);
            return;
        }
        case TipoCampo::Logico: verificar(worksheet_write_boolean(m_folha, m_linha, c, !nulo && v.toBool(), nullptr)); return;
        case TipoCampo::Data: {
            // A date and time stored in a date field loses its time here.
            const QDate d = nulo ? QDate() : (v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate());
            // 31/12/1899 goes as text and 01/01/1900 as a date cell. A non-null value that yields
            // no valid date gives an empty text, so its cell stays blank.
            if (d.isValid() && d.year() >= 1900) dataHora(c, QDateTime(d, QTime(0, 0)), m_fmtData);
            else texto(m_linha, c, nulo ? exibido : d.toString(QStringLiteral("dd/MM/yyyy")));   // before the sheet's calendar
            return;
        }
        case TipoCampo::DataHora: {
            const QDateTime d = nulo ? QDateTime() : v.toDateTime();
            if (d.isValid() && d.date().year() >= 1900) dataHora(c, d, m_fmtDataHora);
            else texto(m_linha, c, nulo ? exibido : d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
            return;
        }
        case TipoCampo::Hora: {
            const QTime t = nulo ? QTime(0, 0) : v.toTime();
            // A sheet keeps a time as a fraction of a day: 06:00 is 21600000 ms of 86400000,
            // stored as 0.25.
            numero(c, t.msecsSinceStartOfDay() / 86400000.0, m_fmtHora);
            return;
        }
        default: texto(m_linha, c, exibido); return;
        }
    }

    void verificar(lxw_error erro)
    {
        if (erro != LXW_NO_ERROR) falhar(QString::fromUtf8(lxw_strerror(erro)));
    }

    [[noreturn]] void falhar(const QString &motivo)
    {
        // Names the destination the user chose, not the temporary file.
        throw Excecao(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(QDir::toNativeSeparators(m_arquivo), motivo));
    }

    QString m_arquivo;
    lxw_workbook *m_pasta = nullptr;
    lxw_worksheet *m_folha = nullptr;
    lxw_format *m_fmtDecimal = nullptr, *m_fmtData = nullptr, *m_fmtHora = nullptr, *m_fmtDataHora = nullptr, *m_fmtRotulo = nullptr;
    lxw_row_t m_linha = 0;
    std::vector<double> m_larguras;
};

} // namespace

void GravarPlanilhaExcel(TFonteExportacao &fonte, const QString &arquivo)
{
    const QFileInfo destino(arquivo);
    // written beside the destination, so putting it in place is a rename on the same disk
    QTemporaryFile temporario(destino.absolutePath() + QStringLiteral("/.exportacao-XXXXXX.tmp"));
    if (!temporario.open())
        throw Excecao(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(QDir::toNativeSeparators(arquivo), temporario.errorString()));
    // Closing keeps the file and its unique name, which the library then opens by name. Until
    // auto-removal is switched off, leaving by an exception deletes it.
    temporario.close();
    // A temporary file is created for its owner alone, and the rename carries its permissions
    // along; without this other users could not read the workbook.
    QFile::setPermissions(temporario.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    {
        // The block ends TPlanilha before the rename, so no workbook is open on the file being
        // moved.
        TPlanilha planilha(arquivo, temporario.fileName());
        TLeituraFonte leitura(fonte);
        planilha.cabecalho(fonte);
        while (fonte.proximo()) planilha.registro(fonte);
        leitura.fechar();
        planilha.concluir();
    }
    const QByteArray de = QFile::encodeName(temporario.fileName()), para = QFile::encodeName(destino.absoluteFilePath());
    // The rename replaces an existing destination in one step, which needs both names on the same
    // file system.
    if (std::rename(de.constData(), para.constData()) != 0)
        throw Excecao(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(QDir::toNativeSeparators(arquivo), QString::fromLocal8Bit(strerror(errno))));
    temporario.setAutoRemove(false);
}

void ExportarPlanilhaExcel(TFonteExportacao &fonte, const QString &arquivo)
{
    // An error raises here, so neither the opening nor the final message follows.
    GravarPlanilhaExcel(fonte, arquivo);
    // the workbook opens for the user in the desktop's program for .xlsx
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(arquivo).absoluteFilePath()));
    MostrarExportacaoConcluida(arquivo);
}
