// The builder of the report windows' parameters: each kind of filter, empty values, the
// viewer's and the print manager's forms, and values that cannot add or split a pair.
#include "framework/core/Excecao.h"
#include "reports/windows/FiltrosRelatorio.h"

#include <gtest/gtest.h>

namespace {

// Sets just the kind and the parameter name; the tests fill in the options a kind needs.
TFiltroRelatorio F(TTipoFiltro tipo, const char *parametro)
{
    TFiltroRelatorio f;
    f.tipo = tipo;
    f.parametro = QString::fromLatin1(parametro);
    return f;
}

// For a lookup of several rows both fields count: "3" with "EMPRESA" sends the text, while
// "VÁRIOS" with "1,3" sends the description, which then holds the ticked codes.
TValorFiltro Txt(const QString &texto, const QString &descricao = {})
{
    TValorFiltro v;
    v.texto = texto;
    v.descricao = descricao;
    return v;
}
TValorFiltro Dt(const QDateTime &data)
{
    TValorFiltro v;
    v.data = data;
    return v;
}
// A value left at its defaults counts as unticked, which the "off" cases below rely on.
TValorFiltro Mk(bool marcado)
{
    TValorFiltro v;
    v.marcado = marcado;
    return v;
}
TValorFiltro Ix(int indice)
{
    TValorFiltro v;
    v.indice = indice;
    return v;
}

// One filter and one value give one pair, built once for each destination. Only the dates differ
// between the two: the viewer gets the ISO form, the print manager day/month/year without the
// time, even when comHora is set.
TEST(FiltrosRelatorioTest, CadaTipoDeFiltro)
{
    // The time is not midnight, so a plain date filter has to drop it to pass.
    const QDateTime quando(QDate(2024, 3, 5), QTime(14, 7, 9));
    TFiltroRelatorio comHora = F(TTipoFiltro::Data, "P_DT");
    comHora.comHora = true;
    TFiltroRelatorio indice1 = F(TTipoFiltro::Indice, "P_APR");
    // Added to the item's index: index 0 is sent as 1.
    indice1.deslocamento = 1;
    TFiltroRelatorio codigos = F(TTipoFiltro::Codigos, "P_STA");
    // The index picks from this list: index 1 sends "LA".
    codigos.codigos = {"0", "LA", "AC"};
    TFiltroRelatorio flag = F(TTipoFiltro::Marcado, "P_CRFORN");
    // The flag sends one of these two texts in place of S or N.
    flag.marcado = "CRO";
    flag.desmarcado = "0";
    struct Caso {
        const char *caso;
        TFiltroRelatorio filtro;
        TValorFiltro valor;
        const char *visualizador;
        const char *gerenciador;
    } casos[] = {
        {"date", F(TTipoFiltro::Data, "P_DTDE"), Dt(quando), "2024-03-05", "05/03/2024"},
        {"date and time", comHora, Dt(quando), "2024-03-05T14:07:09", "05/03/2024"},
        {"any date off", F(TTipoFiltro::QualquerData, "P_DTQD"), {}, "N", "N"},
        {"any date on", F(TTipoFiltro::QualquerData, "P_DTQD"), Mk(true), "S", "S"},
        {"index", F(TTipoFiltro::Indice, "P_SIT"), Ix(2), "2", "2"},
        {"index + 1", indice1, Ix(0), "1", "1"},
        {"code of the item", codigos, Ix(1), "LA", "LA"},
        {"code of the first item", codigos, Ix(0), "0", "0"},
        {"empty lookup", F(TTipoFiltro::Lookup, "P_CLI"), {}, "0", "0"},
        {"lookup", F(TTipoFiltro::Lookup, "P_CLI"), Txt(" 12 "), "12", "12"},
        {"one row ticked", F(TTipoFiltro::LookupVarios, "P_EMP"), Txt("3", "EMPRESA"), "3", "3"},
        {"two rows ticked", F(TTipoFiltro::LookupVarios, "P_EMP"), Txt("VÁRIOS", "1,3"), "1,3", "1,3"},
        {"empty text", F(TTipoFiltro::Texto, "P_NF"), {}, "0", "0"},
        {"text of blanks", F(TTipoFiltro::Texto, "P_NF"), Txt("  "), "  ", "  "},
        {"pattern", F(TTipoFiltro::Padrao, "P_OBS"), Txt("10"), "%10%", "%10%"},
        {"empty pattern", F(TTipoFiltro::Padrao, "P_OBS"), {}, "0", "0"},
        {"flag on", flag, Mk(true), "CRO", "CRO"},
        {"flag off", flag, {}, "0", "0"},
        {"ascending", F(TTipoFiltro::Crescente, "P_ORD"), Mk(true), "A", "A"},
        {"descending", F(TTipoFiltro::Crescente, "P_ORD"), {}, "D", "D"},
        {"database list", F(TTipoFiltro::ListaBanco, "P_TCTDOC"), Txt("Todos"), "Todos", "Todos"},
    };
    for (const Caso &c : casos) {
        const TParametros v = ParametrosFiltros({c.filtro}, {c.valor}, TDestinoParametros::Visualizador);
        const TParametros g = ParametrosFiltros({c.filtro}, {c.valor}, TDestinoParametros::Gerenciador);
        EXPECT_EQ(v, (TParametros{{c.filtro.parametro, QString::fromUtf8(c.visualizador)}})) << c.caso;
        EXPECT_EQ(g, (TParametros{{c.filtro.parametro, QString::fromUtf8(c.gerenciador)}})) << c.caso;
    }
    // One filter with no value: lists of different lengths are refused rather than paired in part.
    EXPECT_THROW(ParametrosFiltros({F(TTipoFiltro::Texto, "P_A")}, {}, TDestinoParametros::Visualizador), Excecao);
}

// A typed value must not pass for another parameter: "1&P_USU=99" becomes "1%26P_USU%3D99". The
// pattern gets its % signs first and is encoded afterwards, so "a b+c#d" ends as
// "%25a%20b%2Bc%23d%25". The comma between codes stays as it is.
TEST(FiltrosRelatorioTest, TextoDoGerenciadorNaoGanhaNemPerdePares)
{
    const QList<TFiltroRelatorio> filtros = {F(TTipoFiltro::Data, "P_DTDE"), F(TTipoFiltro::Texto, "P_NF"), F(TTipoFiltro::Texto, "P_OBS"),
                                             F(TTipoFiltro::Padrao, "P_PAD"), F(TTipoFiltro::LookupVarios, "P_EMP")};
    const QList<TValorFiltro> valores = {Dt(QDateTime(QDate(2024, 3, 5), QTime())),
                                         Txt("1&P_USU=99"),
                                         {},
                                         Txt("a b+c#d"),
                                         Txt("VÁRIOS", "1,3")};
    const QString texto = TextoGerenciador(ParametrosFiltros(filtros, valores, TDestinoParametros::Gerenciador));
    EXPECT_EQ(texto, QStringLiteral("P_DTDE=05/03/2024&P_NF=1%26P_USU%3D99&P_OBS=0&P_PAD=%25a%20b%2Bc%23d%25&P_EMP=1,3&"));
    // Five filters, each pair closed by its own "&", the last one included; an unescaped "&" in a
    // value would make six.
    EXPECT_EQ(texto.count(u'&'), 5);
}

} // namespace
