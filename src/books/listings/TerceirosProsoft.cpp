/*
 * Turns one query over parties into the bytes of a fixed-width text file, and saves those bytes in
 * a separate step. GerarTerceirosProsoft binds company and period, walks the rows and hands
 * MontarLinhaFixa one value per entry of kCamposTerceiros, so the table and the value list must
 * keep the same order. The small formatters turn postal code, birth date and municipality code
 * into the shape their columns take. GravarTerceirosProsoft knows nothing of the query: it takes
 * finished bytes, so a failing query never reaches the disk. EnderecoAjudaServidor stands apart
 * and builds a help address from the database host and a configured port.
 */
#include "books/listings/TerceirosProsoft.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/net/ConfiguracaoServicos.h"
#include "framework/text/Acentos.h"
#include "framework/text/TextoParaValor.h"
#include "framework/text/TratamentoTexto.h"
#include "framework/output/ArquivoGerado.h"

#include <array>

namespace {

using F = TFormatoCampoFixo;

// Name, first position (counted from 1), width and format. The fields leave no gap: a start plus
// its width gives the next start, as 12 + 14 = 26 for pardes, and the last one ends at 604 + 10 -
// 1 = 613. Changing a width therefore moves the start of all later fields and the total given in
// LeiauteTerceirosProsoft. Filler columns share the name "brancos", so a name does not identify a
// field; its place in the table does.
const std::array<TCampoFixo, 34> kCamposTerceiros = {{
    {"tipo", 1, 3, F::X},           {"brancos", 4, 5, F::X},     {"brancos", 9, 2, F::X},
    {"personalidade", 11, 1, F::X}, {"parcnpjcpf", 12, 14, F::X}, {"pardes", 26, 60, F::X},
    {"parfan", 86, 20, F::X},       {"brancos", 106, 10, F::X},  {"rua", 116, 60, F::X},
    {"brancos", 176, 10, F::X},     {"brancos", 186, 20, F::X},  {"cep", 206, 9, F::X},
    {"bairro", 215, 30, F::X},      {"mundes", 245, 30, F::X},   {"uf", 275, 2, F::X},
    {"dtnasc", 277, 8, F::X},       {"brancos", 285, 5, F::X},   {"fone", 290, 10, F::X},
    {"brancos", 300, 5, F::X},      {"fax", 305, 10, F::X},      {"paremail", 315, 50, F::X},
    {"parwww", 365, 60, F::X},      {"ierg", 425, 20, F::X},     {"brancos", 445, 20, F::X},
    {"brancos", 465, 10, F::X},     {"rg", 475, 18, F::X},       {"brancos", 493, 5, F::X},
    {"brancos", 498, 2, F::X},      {"brancos", 500, 8, F::X},   {"fixo", 508, 1, F::X},
    {"pais", 509, 4, F::X},         {"paisibge", 513, 5, F::X},  {"brancos", 518, 86, F::X},
    {"codibgemun", 604, 10, F::X},
}};

// One row per party: the invoices of the period only choose the parties.
const char *const kSqlTerceiros =
    "select (case when length(parcnpjcpf) <= 11 then 1 else 0 end) as personalidade, parcnpjcpf, pardes, parfan, "
    "case when cliparcod is null then parrua else cliruaent end as rua, "
    "case when cliparcod is null then parcep else clicepent end as cep, "
    "case when cliparcod is null then parbai else clibaient end as bairro, "
    "case when cliparcod is null then munfor.mundes else muncli.mundes end as mundes, "
    "case when cliparcod is null then munfor.muncodibge else muncli.muncodibge end as codibgemun, "
    "case when cliparcod is null then munfor.munufsigla else muncli.munufsigla end as uf, "
    "paranonasc, parmesnasc, pardianasc, "
    "case when cliparcod is null then parfone else clifoneent end as fone, "
    "case when cliparcod is null then parfax else clifaxent end as fax, paremail, parwww, "
    "case when cliparcod is null then parierg else cli_ie_ent end as ierg, "
    "(case when length(parcnpjcpf) <= 11 then parierg else null end) as rg, "
    "(select paiscod from pais join uf on ufpaiscod = paiscod and ufsigla = "
    "case when cliparcod is null then munfor.munufsigla else muncli.munufsigla end) as pais, "
    "(select paiscodibge from pais join uf on ufpaiscod = paiscod and ufsigla = "
    "case when cliparcod is null then munfor.munufsigla else muncli.munufsigla end) as paisibge "
    "from par left join cli on cliparcod = parcod "
    "left join mun muncli on muncli.muncod = climuncodcob left join mun munfor on munfor.muncod = parmuncod "
    "where exists (select 1 from nf join opnf on opnfcod = nfopnfcod and opnfsta in ('GC', 'C') "
    "and opnftopnfcod in ('VE', 'CO') and opnfesp = 'NF' "
    "where nfparcod = parcod and nfempparcod = :0 and nfdemi between :1 and :2) "
    "order by parcod";

// Null becomes an empty text, as rg does for a party whose document is longer than 11 characters.
// Trimming drops the padding of the stored text before the layout applies its own.
QString textoOuVazio(const TConsulta &q, const char *coluna)
{
    const QVariant v = q.valor(QString::fromLatin1(coluna));
    return v.isNull() ? QString() : v.toString().trimmed();
}

} // namespace

const TLeiauteFixo &LeiauteTerceirosProsoft()
{
    // Built and checked on the first call, then shared by later ones; initialization of a local
    // static is thread-safe in C++. If ValidarLeiauteFixo throws, the static stays unset and the
    // next call tries again.
    static const TLeiauteFixo leiaute = [] {
        TLeiauteFixo l{"TRC", 613, kCamposTerceiros};
        ValidarLeiauteFixo(l);
        return l;
    }();
    return leiaute;
}

// Zeros are stripped and then put back, so the length no longer depends on how many were stored:
// "1310-100" and "001310100" both become "1310100", then "01310100", and come out as "01310-100".
QString CEPProsoft(const QString &cep)
{
    QString d = ApenasNumeros(RemoverAcentos(cep));
    while (d.size() > 1 && d.front() == u'0') d.remove(0, 1);
    // Covers a code without digits; the padding below then makes it "00000000".
    if (d.isEmpty()) d = QStringLiteral("0");
    d = d.rightJustified(8, u'0');
    return d.left(d.size() - 3) + u'-' + d.right(3);
}

// The three parts are stored apart, so a date can be incomplete; one missing part blanks the whole
// field. Year 1985, month 3, day 7 gives "19850307".
QString NascimentoProsoft(const QVariant &ano, const QVariant &mes, const QVariant &dia)
{
    const int a = ano.isNull() ? 0 : ano.toInt(), m = mes.isNull() ? 0 : mes.toInt(), d = dia.isNull() ? 0 : dia.toInt();
    // The upper limits keep the result at 4 + 2 + 2 characters, the width of dtnasc; arg() pads
    // short numbers but does not cut long ones.
    if (a <= 0 || m <= 0 || d <= 0 || a > 9999 || m > 99 || d > 99) return {};
    return QStringLiteral("%1%2%3").arg(a, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0')).arg(d, 2, 10, QLatin1Char('0'));
}

// Goes through a number and keeps its whole part, so the text written has no separators, decimals
// or leading zeros.
QString CodigoIBGEProsoft(const QString &codigo)
{
    return QString::number(TextoParaValor(codigo).parteInteira());
}

// Returns the records joined in party code order, or an empty array when no party has a matching
// invoice. Nothing is written here; the caller passes the result to GravarTerceirosProsoft.
QByteArray GerarTerceirosProsoft(int empresa, const QDate &inicio, const QDate &fim)
{
    const TLeiauteFixo &l = LeiauteTerceirosProsoft();
    TConsulta q(QString::fromLatin1(kSqlTerceiros));
    // In the order of the marks: company :0, first day :1, last day :2. The SQL uses "between", so
    // both days count.
    q.definirParametros(QVariantList{empresa, inicio, fim});
    q.abrir();
    QByteArray dados;
    for (; !q.eof(); q.proximo()) {
        // Values are matched to fields by position: 34 values for 34 fields, with BrancosFixos()
        // at the "brancos" entries. A field added to the table needs its value at the same place
        // here.
        const QString linha = MontarLinhaFixa(
            l, {QStringLiteral("TRC"), BrancosFixos(), BrancosFixos(), textoOuVazio(q, "personalidade"), textoOuVazio(q, "parcnpjcpf"),
                textoOuVazio(q, "pardes"), textoOuVazio(q, "parfan"), BrancosFixos(), textoOuVazio(q, "rua"), BrancosFixos(),
                BrancosFixos(), CEPProsoft(textoOuVazio(q, "cep")), textoOuVazio(q, "bairro"), textoOuVazio(q, "mundes"),
                textoOuVazio(q, "uf"), NascimentoProsoft(q.valor(QStringLiteral("paranonasc")), q.valor(QStringLiteral("parmesnasc")),
                                                         q.valor(QStringLiteral("pardianasc"))),
                BrancosFixos(), textoOuVazio(q, "fone"), BrancosFixos(), textoOuVazio(q, "fax"), textoOuVazio(q, "paremail"),
                textoOuVazio(q, "parwww"), textoOuVazio(q, "ierg"), BrancosFixos(), BrancosFixos(), textoOuVazio(q, "rg"),
                BrancosFixos(), BrancosFixos(), BrancosFixos(), QStringLiteral("0"), textoOuVazio(q, "pais"),
                textoOuVazio(q, "paisibge"), BrancosFixos(), CodigoIBGEProsoft(textoOuVazio(q, "codibgemun"))});
        dados += CodificarLinhaFixa(l, linha);
    }
    return dados;
}

void GravarTerceirosProsoft(const QString &arquivo, const QByteArray &dados)
{
    TArquivoGerado f(arquivo);
    if (!f.open(QIODevice::WriteOnly)) throw Excecao(f.errorString());
    // A short write, as on a full disk, counts as a failure and throws before commit is reached.
    if (f.write(dados) != dados.size()) throw Excecao(f.errorString());
    // Last on purpose: the new content takes the place of the earlier file at this step, after
    // everything has been written.
    if (!f.commit()) throw Excecao(f.errorString());
}

// Host "servidor", port "8080" and page "index.html" give "servidor:8080/help/index.html"; no
// scheme is put in front. A null or blank port leaves out the colon too.
QString EnderecoAjudaServidor(int empresa, const QString &pagina)
{
    const QVariant porta = SelecionarValor(QStringLiteral("select confwebporta from conf where confempparcod=:0"), empresa);
    QString endereco = HostServidorBanco();
    if (!porta.isNull() && !porta.toString().trimmed().isEmpty()) endereco += u':' + porta.toString().trimmed();
    return endereco + QStringLiteral("/help/") + pagina;
}
