/*
 * Collects the named parameters of a report and passes the run to handlers registered at run time;
 * it shows nothing itself. A TRelatorioJasper goes through Visualizar to the registered exhibitor,
 * while the ExecutarJasperViewer functions send a report name and a list of pairs to a separate
 * executor. Each route raises an Excecao when its handler has not been registered, so registration
 * must come first.
 */
#include "framework/output/RelatorioJasper.h"

#include "framework/core/Excecao.h"
#include "framework/session/Sessao.h"

#include <QRegularExpression>

namespace {
TExibidorRelatorio &exibidor()
{
    static TExibidorRelatorio e;
    return e;
}
TExecutorJasperViewer &executor()
{
    static TExecutorJasperViewer e;
    return e;
}
} // namespace

TRelatorioJasper::TRelatorioJasper(const QString &relatorio) : m_relatorio(relatorio)
{
    // Takes the logged-in user's value at construction, so a report built before the login keeps
    // the earlier one.
    AdicionarParametroInteiro(QStringLiteral("P_USU"), ParceiroUsuarioLogado);
}

void TRelatorioJasper::AdicionarParametro(const QString &nome, const QString &valor)
{
    // An empty value is sent as "0", so the report never gets an empty parameter from here.
    m_parametros.append({nome, valor.isEmpty() ? QStringLiteral("0") : valor});
}

void TRelatorioJasper::DefinirParametro(const QString &nome, const QString &valor)
{
    // Removes each earlier entry of that name, which AdicionarParametro would leave as duplicates;
    // the new one goes to the end of the list. Names are compared with case.
    m_parametros.removeIf([&](const QPair<QString, QString> &p) { return p.first == nome; });
    AdicionarParametro(nome, valor);
}

void TRelatorioJasper::AdicionarParametroInteiro(const QString &nome, qint64 valor) { m_parametros.append({nome, QString::number(valor)}); }

void TRelatorioJasper::AdicionarParametroData(const QString &nome, bool comHora, const QDateTime &data)
{
    // 5 March 2024 at 14:07 gives "2024-03-05T14:07:00" with the time and "2024-03-05" without. An
    // invalid date formats as empty and so becomes "0".
    AdicionarParametro(nome, data.toString(comHora ? QStringLiteral("yyyy-MM-ddThh:mm:ss") : QStringLiteral("yyyy-MM-dd")));
}

void TRelatorioVisualizador::Visualizar(int formato)
{
    if (!exibidor()) throw Excecao(QStringLiteral("O visualizador de relatórios não está disponível."));
    exibidor()(*this, formato);
}

void DefinirExibidorRelatorio(TExibidorRelatorio e) { exibidor() = std::move(e); }

QString FormatoJasperParaTexto(int formato)
{
    static const char *const formatos[] = {"VIS", "PDF", "XLS", "HTML"};
    // 1 gives "PDF"; -1 or 4 gives an empty text instead of reading outside the table.
    return formato >= 0 && formato < 4 ? QString::fromLatin1(formatos[formato]) : QString();
}

void ExecutarJasperViewer(const QString &relatorio, const QStringList &pares, const QString &formato, const QString &opcao)
{
    if (!executor()) throw Excecao(QStringLiteral("O visualizador de relatórios não está disponível."));
    executor()(relatorio, pares, formato, opcao);
}

QStringList SepararParametrosTexto(const QString &textoParametros)
{
    // Splits only at blanks followed by a name and "=", so values may hold blanks: "A=1 B=dois
    // nomes C=3" gives "A=1", "B=dois nomes" and "C=3". A value containing " x=" is divided there.
    static const QRegularExpression antesDeNome(QStringLiteral("\\s+(?=[A-Za-z_][A-Za-z0-9_]*=)"));
    QStringList pares;
    for (const QString &par : textoParametros.split(antesDeNome))
        if (!par.trimmed().isEmpty()) pares << par.trimmed();
    return pares;
}

void ExecutarJasperViewer(const QString &relatorio, const QString &textoParametros, const QString &formato, const QString &opcao)
{
    ExecutarJasperViewer(relatorio, SepararParametrosTexto(textoParametros), formato, opcao);
}

void DefinirExecutorJasperViewer(TExecutorJasperViewer e) { executor() = std::move(e); }
