/*
 * Keeps a table of report drawers keyed by a normalised name and runs one on request. A run looks
 * the report up, collects its parameters (company data from the database, then the caller's pairs,
 * then the logo), lets the drawer build a document and passes it to an installed preview function.
 * The two preview functions are separate settings, one for each printing routine, and each routine
 * throws when its own is not installed. The table and both settings live in function-local
 * statics, so they exist as soon as anything registers.
 */
#include "framework/output/ImpressaoRAV.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"

#include <QFileInfo>
#include <QLocale>
#include <QHash>
#include <QTextDocument>

namespace {
QHash<QString, TRelatorioRAV> &relatoriosRAV()
{
    static QHash<QString, TRelatorioRAV> r;
    return r;
}

TExecutorRAV &executorRAV()
{
    static TExecutorRAV e;
    return e;
}

TExecutorRAVConfirmado &executorRAVConfirmado()
{
    static TExecutorRAVConfirmado e;
    return e;
}

// Finds a report or throws with the name as the caller wrote it. An entry without a drawer counts
// as not found, so callers may invoke gerador unchecked. The reference points into the table: do
// not register reports while holding it, since an insertion may move the entries.
const TRelatorioRAV &relatorioRAV(const QString &arquivo)
{
    const auto it = relatoriosRAV().constFind(NomeRelatorioRAV(arquivo));
    if (it == relatoriosRAV().constEnd() || !it->gerador)
        throw Excecao(QStringLiteral("O relatório \"%1\" não foi encontrado.").arg(arquivo));
    return *it;
}

// Must run before the caller's pairs are added, as a later Definir replaces an earlier value.
void cabecalhoEmpresa(TParametrosRAV &p)
{
    const QVariantList v = SelecionarValor(QStringLiteral(
        "Select pardes, parfan, parcnpjcpf, trim(parrua || ' ' || coalesce(parnro, '')), parbai, parcep,"
        " trim(pardddfone || ' ' || parfone) from par where parcod = :0"), EmpresaAtual).toList();
    static const char *const nomes[] = {"EMPRESA", "FANTASIA", "CNPJ", "ENDERECO", "BAIRRO", "CEP", "FONE"};
    // The names follow the SELECT's column order, so change both together. A column that did not
    // come back still defines its name, with an empty value.
    for (int i = 0; i < 7; ++i) p.Definir(QString::fromLatin1(nomes[i]), i < v.size() ? ValorTexto(v.at(i)) : QString());
    // the report header of the company: city and date, name, address, phone, CNPJ, IE
    const QString cidade = ValorTexto(SelecionarValor(QStringLiteral("select mundes from par join mun on parcod = :0 and parmuncod = muncod"), EmpresaAtual));
    p.Definir(QStringLiteral("Data"), DataPorExtensoRAV(cidade, DataHoraServidor(), true));
    const QVariantList e = SelecionarValor(QStringLiteral(
        "select pardes, parbai, parrua, parfone, parcnpjcpf, parierg, mundes, munufsigla from par"
        " join emp on empparcod = parcod and parcod = :0 join mun on muncod = parmuncod"), EmpresaAtual).toList();
    auto campo = [&e](int i) { return i < e.size() ? ValorTexto(e.at(i)) : QString(); };
    p.Definir(QStringLiteral("EmpDes"), campo(0));
    // The pieces are street, district, then city/state, hence the index order 2, 1, 6, 7: "Rua A -
    // Centro - Santos/SP".
    p.Definir(QStringLiteral("EmpEndereco"), campo(2) + QStringLiteral(" - ") + campo(1) + QStringLiteral(" - ") + campo(6) + u'/' + campo(7));
    p.Definir(QStringLiteral("EmpFone"), campo(3));
    p.Definir(QStringLiteral("EmpCNPJ"), FormatarCPFCNPJ(campo(4)));
    p.Definir(QStringLiteral("EmpIE"), campo(5));
}
} // namespace

// Replacing keeps the pair's position and the spelling of its first definition: "empresa" set
// after "EMPRESA" changes only the value. That leaves one pair per name, which the first-match
// searches of Valor and Contem rely on.
void TParametrosRAV::Definir(const QString &nome, const QString &valor)
{
    for (auto &par : m_pares)
        if (par.first.compare(nome, Qt::CaseInsensitive) == 0) {
            par.second = valor;
            return;
        }
    m_pares.append({nome, valor});
}

QString TParametrosRAV::Valor(const QString &nome) const
{
    for (const auto &par : m_pares)
        if (par.first.compare(nome, Qt::CaseInsensitive) == 0) return par.second;
    return {};
}

// Tells a name defined with an empty value from one that is absent, which Valor answers alike.
bool TParametrosRAV::Contem(const QString &nome) const
{
    for (const auto &par : m_pares)
        if (par.first.compare(nome, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Registration and lookup both pass through here, so their keys agree. Backslashes become slashes
// because QFileInfo does not split on them outside Windows. Only a final ".rav" is cut:
// "Rel\Venda.old.RAV" gives "venda.old".
QString NomeRelatorioRAV(const QString &arquivo)
{
    QString nome = arquivo.trimmed();
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    nome = QFileInfo(nome).fileName();
    if (nome.endsWith(QStringLiteral(".rav"), Qt::CaseInsensitive)) nome.chop(4);
    return nome.toLower();
}

// Registering a name again replaces the earlier report.
void RegistrarRelatorioRAV(const QString &nome, TRelatorioRAV relatorio)
{
    relatoriosRAV().insert(NomeRelatorioRAV(nome), std::move(relatorio));
}

bool RelatorioRAVRegistrado(const QString &arquivo) { return relatoriosRAV().contains(NomeRelatorioRAV(arquivo)); }

TParametrosRAV ParametrosRAV(const QString &arquivo, const QStringList &nomes, const QStringList &valores)
{
    // Called only for its exception, so an unknown report fails before any query runs.
    relatorioRAV(arquivo);
    if (nomes.size() != valores.size())
        throw Excecao(QStringLiteral("O relatório \"%1\" recebeu %2 parâmetros e %3 valores.")
                          .arg(arquivo).arg(nomes.size()).arg(valores.size()));
    TParametrosRAV p;
    cabecalhoEmpresa(p);
    for (qsizetype i = 0; i < nomes.size(); ++i) p.Definir(nomes.at(i).trimmed(), valores.at(i));
    p.Logo = CarregarLogo();
    return p;
}

QString DataPorExtensoRAV(const QString &cidade, const QDateTime &quando, bool comHora)
{
    const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
    QString texto = cidade + QStringLiteral(", ") + quando.toString(QStringLiteral("dd")) + QStringLiteral(" de ") +
                    pt.monthName(quando.date().month(), QLocale::LongFormat) + QStringLiteral(" de ") + quando.toString(QStringLiteral("yyyy"));
    if (comHora) texto += QStringLiteral(" às ") + quando.toString(QStringLiteral("hh:mm:ss"));
    return texto;
}

QImage CarregarLogo()
{
    const QString arquivo =
        ValorTexto(SelecionarValor(QStringLiteral(" select conf_arq_logo from conf where confempparcod =:0"), EmpresaAtual)).trimmed();
    // No logo configured is a normal case and gives a null image without a warning.
    if (arquivo.isEmpty()) return {};
    QImage logo;
    if (!QFileInfo(arquivo).isFile() || !logo.load(arquivo)) {
        MostrarMensagem(QStringLiteral("O arquivo: ") + arquivo + QStringLiteral(" não foi encontrado."), tmAdvertencia);
        return {};
    }
    return logo;
}

std::unique_ptr<QTextDocument> GerarRelatorioRAV(const QString &arquivo, const QStringList &nomes, const QStringList &valores)
{
    const TParametrosRAV p = ParametrosRAV(arquivo, nomes, valores);
    return relatorioRAV(arquivo).gerador(p);
}

void ImprimirRAV(const QString &arquivo, const QStringList &nomes, const QStringList &valores)
{
    // The report and the preview are checked before drawing, so neither failure costs the queries
    // or leaves a drawn document unused.
    const TRelatorioRAV &r = relatorioRAV(arquivo);
    if (!executorRAV()) throw Excecao(QStringLiteral("A visualização de impressão não está disponível."));
    std::unique_ptr<QTextDocument> documento = GerarRelatorioRAV(arquivo, nomes, valores);
    if (!documento) return;
    executorRAV()(*documento, r.titulo, r.orientacao);
}

void DefinirExecutorRAV(TExecutorRAV executor) { executorRAV() = std::move(executor); }

void DefinirExecutorRAVConfirmado(TExecutorRAVConfirmado executor) { executorRAVConfirmado() = std::move(executor); }

// Follows the same steps as ImprimirRAV but needs the other preview function, whose answer it
// returns.
bool ImprimirRAVConfirmado(const QString &arquivo, const QStringList &nomes, const QStringList &valores)
{
    const TRelatorioRAV &r = relatorioRAV(arquivo);
    if (!executorRAVConfirmado()) throw Excecao(QStringLiteral("A visualização de impressão não está disponível."));
    std::unique_ptr<QTextDocument> documento = GerarRelatorioRAV(arquivo, nomes, valores);
    if (!documento) return false;
    return executorRAVConfirmado()(*documento, r.titulo, r.orientacao);
}
