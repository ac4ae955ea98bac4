/*
 * Pins down the text rules of the search windows by comparing exact strings; no SQL built here is
 * run. A typed key passes a filter chosen by mode, the typed text becomes a LIKE pattern, and the
 * select that takes the pattern as :0 is trimmed, limited, re-ordered or built from column names.
 * The last test covers how a selection in two edits becomes a list of codes and how values are
 * encoded as URL parameters. Doubled blanks in the expected SQL are part of the comparison, so a
 * change of spacing in the builders fails here too.
 */
#include "framework/search/BuscarCodigoDigitado.h"
#include "framework/search/CriadorSQL.h"
#include "framework/search/OrdenacaoPesquisa.h"
#include "framework/search/PadraoPesquisa.h"
#include "framework/search/RotinasCadastroPesquisa.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// The filter takes the character by reference and may replace it or set it to null. A refused key
// is shown as "·", so the result keeps the length of the input and a mismatch shows its position.
// With Numerico and no letters, "12,5.x" gives "12.5.·".
QString Filtrar(const QString &entrada, ModoDigitacao modo, bool letras)
{
    QString saida;
    for (QChar c : entrada) {
        // The filter gets one character and no text typed before it, which is why a second decimal
        // point still passes.
        FiltrarTeclaPesquisa(c, modo, letras);
        saida += c.isNull() ? QStringLiteral("·") : QString(c);
    }
    return saida;
}

TEST(PadraoPesquisaTest, TeclasPorModo)
{
    // letras lets letters through in numeric mode: "1aZ," keeps "aZ" when it is true, while the
    // "x" of the first row is refused when it is false.
    struct Caso {
        ModoDigitacao modo;
        bool letras;
        const char *entrada, *saida;
    };
    // In numeric mode the comma turns into a point, and backspace, return and escape must pass or
    // the edit could not be corrected or left.
    const Caso casos[] = {
        {ModoDigitacao::Numerico, false, "12,5.x\b\r\x1b", "12.5.·\b\r\x1b"},
        {ModoDigitacao::Numerico, true, "1aZ,", "1aZ."},
        {ModoDigitacao::Numerico, false, " %", "··"},
        // text: letters, digits, the blank and the signs; the quote, "%", "_", ";" and "\" are typed as themselves
        {ModoDigitacao::Texto, false, "Ab 9\"&,-./\\_'%;", "Ab 9\"&,-./\\_'%;"},
        {ModoDigitacao::Texto, false, "éç*()=+<>", "·········"},
        {ModoDigitacao::Livre, false, "é*", "é*"},
    };
    // The strings are read as UTF-8 because "é" and "·" take two bytes each; read byte by byte,
    // one key would count as two.
    for (const Caso &c : casos)
        EXPECT_EQ(Filtrar(QString::fromUtf8(c.entrada), c.modo, c.letras), QString::fromUtf8(c.saida)) << c.entrada;
    // The column type wins over the mode passed in: a text column forces Texto and a decimal one
    // forces Numerico.
    EXPECT_EQ(ModoDigitacaoColuna(TipoCampo::Texto, ModoDigitacao::Numerico), ModoDigitacao::Texto);
    EXPECT_EQ(ModoDigitacaoColuna(TipoCampo::Decimal, ModoDigitacao::Texto), ModoDigitacao::Numerico);
    EXPECT_EQ(ModoDigitacaoColuna(TipoCampo::Data, ModoDigitacao::Texto), ModoDigitacao::Texto) << "other kinds keep the mode";
}

TEST(PadraoPesquisaTest, PadraoDaBusca)
{
    struct Caso {
        const char *texto;
        bool colunaTexto;
        const char *campo, *padrao;
    };
    // A blank becomes "%", so the words must appear in that order with anything between them. A
    // text column normally also gets a leading "%", but the field MUNDES and non-text columns
    // match from the start only. Typed signs are escaped with a backslash: "100%" gives %100\%%,
    // where only the first and last "%" are wildcards.
    const Caso casos[] = {
        {"", true, "pardes", "%"},
        {"MARIA JOSE", true, "pardes", "%MARIA%JOSE%"},
        {"MARIA JOSE", true, "MUNDES", "MARIA%JOSE%"},
        {"12", false, "parcod", "12%"},
        // LIKE's own signs find themselves
        {"100%", true, "pardes", "%100\\%%"},
        {"A_B", true, "pardes", "%A\\_B%"},
        {"C:\\X", true, "pardes", "%C:\\\\X%"},
        {"O'BRIEN; DROP", true, "pardes", "%O'BRIEN;%DROP%"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(PadraoPesquisa(QString::fromUtf8(c.texto), c.colunaTexto, QString::fromUtf8(c.campo)), QString::fromUtf8(c.padrao)) << c.texto;
}

TEST(PadraoPesquisaTest, PreparoDoSQL)
{
    // The semicolon goes together with the blanks after it, so that a further clause can be
    // appended to the statement.
    EXPECT_EQ(RemoverPontoVirgulaFinal(QStringLiteral("select 1;  ")), QStringLiteral("select 1"));
    EXPECT_EQ(RemoverPontoVirgulaFinal(QStringLiteral("select 1")), QStringLiteral("select 1"));
    // The last argument decides whether a semicolon closes the statement after the new limit.
    EXPECT_EQ(AcrescentarLimite(QStringLiteral("select a from t"), 50, true), QStringLiteral("select a from t limit 50;"));
    EXPECT_EQ(AcrescentarLimite(QStringLiteral("select a from t"), 200, false), QStringLiteral("select a from t limit 200"));
    // A select that already has a limit comes back untouched: neither the 50 nor the closing
    // semicolon is added.
    EXPECT_EQ(AcrescentarLimite(QStringLiteral("select a from t limit 10"), 50, true), QStringLiteral("select a from t limit 10"));
    // a limit in capitals is not seen: the list gets ours as well (and the server refuses two)
    EXPECT_EQ(AcrescentarLimite(QStringLiteral("select a from t LIMIT 10"), 50, true), QStringLiteral("select a from t LIMIT 10 limit 50;"));
    EXPECT_EQ(PrimeiraColunaSelect(QStringLiteral("select parcod as Codigo, pardes from par")), QStringLiteral("parcod"));
    // The comma inside the parentheses does not end the column. The alias is dropped and so is the
    // blank inside the call, hence "cast(a,b)".
    EXPECT_EQ(PrimeiraColunaSelect(QStringLiteral("SELECT cast(a, b) as x ,c from t")), QStringLiteral("cast(a,b)"));
    EXPECT_EQ(PrimeiraColunaSelect(QStringLiteral("select muncod from mun")), QStringLiteral("muncod"));
}

TEST(PadraoPesquisaTest, ReescritaProcuraOLikeDoParametro)
{
    // There are two LIKEs on purpose: the one on parfan compares with a literal and must stay, and
    // only the one followed by :0 is the search condition.
    const QString sql = QStringLiteral("select parcod, pardes from par where parfan like 'A%' and pardes like :0 order by pardes");
    // Both the searched column and the ORDER BY move to parcod, and true adds DESC. The cast to
    // varchar lets a numeric column be compared with LIKE.
    EXPECT_EQ(SQLOrdenadoPorCampo(sql, QStringLiteral("parcod"), true),
              QStringLiteral("select parcod, pardes from par where parfan like 'A%' and UPPER(cast(parcod as varchar(254))) like :0 "
                             "order by parcod DESC"));
    // rewriting again replaces the earlier search expression; the literal keeps its case
    const QString duas = SQLOrdenadoPorCampo(SQLOrdenadoPorCampo(sql, QStringLiteral("parcod"), true), QStringLiteral("pardes"), false);
    EXPECT_EQ(duas, QStringLiteral("select parcod, pardes from par where parfan like 'A%' and UPPER(cast(pardes as varchar(254))) like :0 "
                                   "order by pardes"));
    // Only the first term of the ORDER BY counts, so a DESC on the second one gives false.
    EXPECT_TRUE(PrimeiraOrdemDescendente(QStringLiteral("select a from t order by a desc, b")));
    EXPECT_FALSE(PrimeiraOrdemDescendente(QStringLiteral("select a from t order by a, b desc")));
}

TEST(PadraoPesquisaTest, CriadorSQL)
{
    // The arguments are the table, the key column and the description column. The alias of the key
    // is kept in the column list but cut off in the WHERE and ORDER BY, where the bare cestnum is
    // needed.
    const TCriadorSQL cest(QStringLiteral("cest"), QStringLiteral("cestnum as CEST"), QStringLiteral("cast(cestdes as varchar(100)) as Descricao"));
    // The description query looks for one key by equality, while the list compares the key cast to
    // text with LIKE.
    EXPECT_EQ(cest.SQLDescricao, QStringLiteral(" select cast(cestdes as varchar(100)) as Descricao from cest  where cestnum = :0 "));
    EXPECT_EQ(cest.SQLLista, QStringLiteral("select cestnum as CEST,cast(cestdes as varchar(100)) as Descricao  from cest  where "
                                            "cast(cestnum as varchar(20)) like :0  order by cestnum"));
    const TCriadorSQL ban(QStringLiteral("ban"), QStringLiteral("bancod"), QStringLiteral("bandes as Descricao"));
    // A key given without an alias gets "as Codigo".
    EXPECT_TRUE(ban.SQLLista.startsWith(QStringLiteral("select bancod as Codigo,bandes as Descricao ")));
    QString sql;
    // The provider fills the SQL by kind: 1 is the description query and 2 is the list.
    ban.Provedor()(nullptr, 1, sql);
    EXPECT_EQ(sql, ban.SQLDescricao);
    ban.Provedor()(nullptr, 2, sql);
    EXPECT_EQ(sql, ban.SQLLista);
    // The "x" shows that an unknown kind leaves the string as it was instead of emptying it.
    sql = QStringLiteral("x");
    ban.ObterSQL(nullptr, 3, sql);
    EXPECT_EQ(sql, QStringLiteral("x")) << "other kinds give nothing";

    // report filters: the literal's case is kept, the condition goes after the last WHERE
    const TCriadorSQL filtro = TCriadorSQL::CreateDeSQL(QStringLiteral("select tccod as Codigo, tcdes from tc where tcsit = 'a'"));
    EXPECT_EQ(filtro.SQLLista, QStringLiteral("select tccod as Codigo, tcdes from tc where  cast(tccod as varchar(20)) like :0  and "
                                              "tcsit = 'a' order by tccod"));
    // The first column of the select is taken as the key, so the description query keeps only
    // tcdes and compares tccod with :0.
    EXPECT_EQ(filtro.SQLDescricao, QStringLiteral("SELECT tcdes from tc where  tccod = :0 and tcsit = 'a'"));
    const TCriadorSQL semWhere = TCriadorSQL::CreateDeSQL(QStringLiteral("SELECT cxcod, cxdes FROM cx ORDER BY cxdes"));
    // Without a WHERE one is added, and the ORDER BY cxdes of the input gives way to an order by
    // the key.
    EXPECT_EQ(semWhere.SQLLista, QStringLiteral("SELECT cxcod, cxdes FROM cx WHERE   cast(cxcod as varchar(20)) like :0  order by cxcod"));
    // A select with a single column has no second one to serve as description, so that query stays
    // empty.
    EXPECT_TRUE(TCriadorSQL::CreateDeSQL(QStringLiteral("select 1 from t")).SQLDescricao.isEmpty());
}

TEST(PadraoPesquisaTest, SelecaoVariosEParametrosURL)
{
    QLineEdit codigo, lista;
    // This word in the code edit is what sends the reader to the list edit; any other text is
    // taken as the code itself, as the "7" below shows.
    codigo.setText(QStringLiteral("VÁRIOS"));
    lista.setText(QStringLiteral("12,15"));
    EXPECT_EQ(CodigosDaSelecao(&codigo, &lista), QStringLiteral("12,15"));
    // With true a list gets a leading comma, but an empty list and a single code do not.
    EXPECT_EQ(CodigosDaSelecao(&codigo, &lista, true), QStringLiteral(",12,15"));
    EXPECT_EQ(ListaCodigosSelecao(&codigo, &lista), (QStringList{"12", "15"}));
    lista.clear();
    // QString() equals any empty string, so these checks do not tell null from empty.
    EXPECT_EQ(CodigosDaSelecao(&codigo, &lista, true), QString());
    codigo.setText(QStringLiteral("7"));
    EXPECT_EQ(CodigosDaSelecao(&codigo, &lista, true), QStringLiteral("7"));
    codigo.clear();
    EXPECT_EQ(CodigosDaSelecao(&codigo, &lista), QString());

    // Each parameter ends with "&", so several can be joined by plain concatenation; one with an
    // empty value vanishes altogether.
    EXPECT_EQ(ParametroURL(QStringLiteral("P_DATA"), QStringLiteral("01/02/2024")), QStringLiteral("P_DATA=01/02/2024&"));
    EXPECT_EQ(ParametroURL(QStringLiteral("P_LISTA"), QStringLiteral("12,15")), QStringLiteral("P_LISTA=12,15&"));
    EXPECT_EQ(ParametroURL(QStringLiteral("P"), QString()), QString());
    // a value cannot add parameters of its own
    EXPECT_EQ(ParametroURL(QStringLiteral("P_NOME"), QStringLiteral("A&B=C #")), QStringLiteral("P_NOME=A%26B%3DC%20%23&"));
}

} // namespace
