/*
 * Checks the helpers that turn data into text and marks: descriptions loaded into controls, rights
 * marks in a menu tree, number and date formats, remembered description texts, and titles and
 * widths of listings. The database tests build small data sets of their own, while the others work
 * in memory. Several helpers keep global state, such as the linked list ListaNoMenu, the
 * registered rights list and CodigoMemorizado, so the order of the steps inside a test matters.
 */
#include "framework/output/CamposListagem.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/Descricoes.h"
#include "framework/core/Excecao.h"
#include "framework/data/FonteDados.h"
#include "framework/data/FormatoCampo.h"
#include "framework/data/FormatoNumero.h"
#include "framework/crud/GlobaisCadastro.h"
#include "framework/output/ImpressaoListagem.h"
#include "framework/session/ArvorePermissoes.h"
#include "framework/search/TextosDescricao.h"
#include "support/BancoTeste.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

namespace {

class DescricoesTest : public TesteComBanco {};

TEST_F(DescricoesTest, CarregarDescricoes)
{
    ExecutarComando(QStringLiteral("create table if not exists t_mun (muncod integer primary key, mundes varchar(40), munuf char(2), munpop numeric(12,2))"));
    ExecutarComando(QStringLiteral("delete from t_mun"));
    // PALMAS has a value in each column; GURUPI has a null state and a zero population, the two
    // kinds of emptiness the controls must handle.
    ExecutarComando(QStringLiteral("insert into t_mun values (7, 'PALMAS', 'TO', 1234.5), (8, 'GURUPI', null, 0)"));
    QLineEdit nome, uf;
    QLabel populacao;
    // The controls are filled by position: the first column goes to the first control, so this
    // order must follow the SELECT.
    const QList<QWidget *> controles{&nome, &uf, &populacao};
    const QString sql = QStringLiteral("select mundes, munuf, munpop from t_mun where muncod = :0");

    CarregarDescricoes(sql, 7, controles);
    EXPECT_EQ(nome.text(), QStringLiteral("PALMAS"));
    EXPECT_EQ(uf.text(), QStringLiteral("TO"));
    // The numeric(12,2) column decides the format: 1234.5 is shown with two decimals and a
    // thousands point, even in a plain label.
    EXPECT_EQ(populacao.text(), QStringLiteral("1.234,50"));

    CarregarDescricoes(sql, 8, controles);
    EXPECT_EQ(nome.text(), QStringLiteral("GURUPI"));
    EXPECT_EQ(uf.text(), QString()) << "an empty value clears the control";
    // The population of this row is 0, and a zero is shown as an empty text, not as 0,00.
    EXPECT_EQ(populacao.text(), QString());

    CarregarDescricoes(sql, 99, controles);
    EXPECT_EQ(nome.text(), QString()) << "no row: the typed empty values";

    // an empty key clears and reads nothing (the statement would fail if it ran)
    nome.setText(QStringLiteral("x"));
    // Zero, an empty string, an invalid variant and the date 1500-01-01 all count as empty keys.
    // In the list {7, 0} one empty part is enough to make the whole key empty.
    for (const QVariant &chave : {QVariant(0), QVariant(QString()), QVariant(), QVariant(QDate(1500, 1, 1)),
                                  QVariant(QVariantList{QVariant(7), QVariant(0)})}) {
        EXPECT_NO_THROW(CarregarDescricoes(QStringLiteral("select nada from tabela_inexistente where a = :0"), chave, controles));
        EXPECT_EQ(nome.text(), QString());
        // Refilled after each round, so the next key has something to clear.
        nome.setText(QStringLiteral("x"));
    }

    // A list key is bound in order, 7 to :0 and TO to :1.
    CarregarDescricoes(QStringLiteral("select mundes from t_mun where muncod = :0 and munuf = :1"), QVariantList{7, QStringLiteral("TO")}, {&nome});
    EXPECT_EQ(nome.text(), QStringLiteral("PALMAS"));
}

TEST(MarcacaoArvoreTest, RamosPaisEPermissoes)
{
    QTreeWidget arvore;
    auto *grupo = new QTreeWidgetItem(&arvore, {QStringLiteral("CADASTROS")});
    auto *zona = new QTreeWidgetItem(grupo, {QStringLiteral("11-Zonas")});
    auto *sub = new QTreeWidgetItem(grupo, {QStringLiteral("12-Outros")});
    auto *pais = new QTreeWidgetItem(sub, {QStringLiteral("121-Países")});
    // The number under UserRole ties a tree node to the menu entry with the same linha. The group
    // gets none, so it has a mark but no rights entry.
    zona->setData(0, Qt::UserRole, 1);
    pais->setData(0, Qt::UserRole, 3);
    sub->setData(0, Qt::UserRole, 2);
    for (int linha : {1, 2, 3}) {
        auto *n = new NoMenu;
        n->linha = linha;
        n->alterar = n->incluir = n->excluir = QStringLiteral("?");
        n->proximo = ListaNoMenu;
        // Each entry is put at the head of the global list, which therefore runs 3, 2, 1; lookups
        // go by linha and do not depend on that order.
        ListaNoMenu = n;
    }
    // Joins the three rights in the order alter, include, exclude: NSN means that only including
    // is allowed.
    auto entrada = [](int linha) {
        for (NoMenu *n = ListaNoMenu; n; n = n->proximo)
            if (n->linha == linha) return n->alterar + n->incluir + n->excluir;
        return QString();
    };
    QListWidget lista;
    for (const char *t : {"Alterar", "Incluir", "Excluir"}) {
        auto *it = new QListWidgetItem(QString::fromLatin1(t), &lista);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    // Only Incluir is checked, which gives the NSN expected below.
    lista.item(1)->setCheckState(Qt::Checked);

    // without the rights window open only the marks change
    MarcarRamo(zona);
    EXPECT_TRUE(NoMarcado(zona));
    EXPECT_EQ(entrada(1), QStringLiteral("???"));

    DefinirListaPermissoes(&lista);
    MarcarRamo(grupo);
    for (QTreeWidgetItem *n : {grupo, zona, sub, pais}) EXPECT_TRUE(NoMarcado(n));
    EXPECT_EQ(entrada(1), QStringLiteral("NSN")) << "a marked leaf below still takes the check list";
    EXPECT_EQ(entrada(3), QStringLiteral("NSN"));
    EXPECT_EQ(entrada(2), QStringLiteral("NSN"));

    // With Alterar checked too, a rewritten entry would read SSN. The group is marked already, so
    // the call must stop there and leave NSN.
    lista.item(0)->setCheckState(Qt::Checked);
    MarcarRamo(grupo);
    EXPECT_EQ(entrada(3), QStringLiteral("NSN")) << "an already marked node is left as it is";

    // Image 0 is the unmarked state and 1 the marked one; setting the images directly resets the
    // tree without touching the rights entries.
    for (QTreeWidgetItem *n : {grupo, zona, sub, pais}) DefinirImagens(n, 0);
    DefinirImagens(grupo, 1);
    // The climb marks sub on the way and returns grupo, where it stopped; a null result means it
    // met no marked parent.
    EXPECT_EQ(MarcarPais(pais), grupo) << "stops at the first marked parent";
    EXPECT_TRUE(NoMarcado(sub));
    DefinirImagens(grupo, 0);
    DefinirImagens(sub, 0);
    EXPECT_EQ(MarcarPais(pais), nullptr) << "up to the root";
    EXPECT_TRUE(NoMarcado(grupo));

    // 65536 + 3 keeps only the 3 in its low 16 bits, so entry 3 is written, now as SSN because
    // Alterar is checked.
    MarcarPermissoesNo(65536 + 3, &lista); // rows compared as 16-bit values
    EXPECT_EQ(entrada(3), QStringLiteral("SSN"));

    // The registered list is a local widget that dies with this test, so the global pointer must
    // be dropped. The entries made with new are released next.
    DefinirListaPermissoes(nullptr);
    LiberarListaMenus();
    EXPECT_EQ(ListaNoMenu, nullptr);
}

TEST(FormatoCampoTest, NumerosEDatas)
{
    struct Caso {
        const char *formato, *valor, *texto;
    };
    // Edge cases of the format: -0.001 rounds to zero and loses its sign, 12.345 with a percent
    // sign is rounded but not multiplied, and a second section replaces the minus, so -3 gives
    // (3,00). In -999999.5 the rounding carries into a new thousands group, and #.## leaves out
    // the leading zero of 0,5.
    const Caso casos[] = {
        {"#,##0.00", "1234567.891", "1.234.567,89"}, {"#,##0.00", "-0.5", "-0,50"},    {"#,##0.00", "-0.001", "0,00"},
        {"00000000", "123439", "00123439"},          {"0.000", "2.5", "2,500"},         {"#0", "7.5", "8"},
        {"#.##", "0.5", ",5"},                       {"0.0#", "1.234", "1,23"},         {"R$ #,##0.00", "10", "R$ 10,00"},
        {"0.00%", "12.345", "12,35%"},               {"#,##0.00;(#,##0.00)", "-3", "(3,00)"},
        {"#,##0.00;(#,##0.00)", "3", "3,00"},        {"", "-1234.5", "-1234,50"},      {"SEM DIGITOS", "5", "SEM DIGITOS"},
        {"#;menos", "-1", "menos"},                  {"#", "0", "0"},                  {"#000", "3", "003"},
        {"00", "123", "123"},                        {"#,##0", "-999999.5", "-1.000.000"},
    };
    for (const Caso &c : casos) EXPECT_EQ(FormatarNumero(QString::fromUtf8(c.formato), Decimal::deTexto(QString::fromLatin1(c.valor))), QString::fromUtf8(c.texto)) << c.formato << " " << c.valor;
    // a format read once gives the same text for every value it is applied to
    for (const Caso &c : casos) {
        // One parsed format is applied to the values in turn, so anything kept from an earlier
        // value would show as a difference from a fresh parse.
        const TFormatoNumero formato(QString::fromUtf8(c.formato));
        for (const Caso &v : casos)
            EXPECT_EQ(formato.formatar(Decimal::deTexto(QString::fromLatin1(v.valor))),
                      FormatarNumero(QString::fromUtf8(c.formato), Decimal::deTexto(QString::fromLatin1(v.valor))))
                << c.formato << " " << v.valor;
    }
    // nn stands for minutes and the mm between day and year for the month, so mm must become MM
    // here. In hh:mm:ss the mm follows the hours and stays minutes.
    EXPECT_EQ(ConverterFormatoData(QStringLiteral("dd/mm/yyyy hh:nn")), QStringLiteral("dd/MM/yyyy hh:mm"));
    EXPECT_EQ(ConverterFormatoData(QStringLiteral("hh:mm:ss")), QStringLiteral("hh:mm:ss"));
    EXPECT_EQ(FormatarDataHora(QStringLiteral("dd/mm/yyyy"), QDateTime(QDate(2024, 3, 9), QTime(8, 5))), QStringLiteral("09/03/2024"));
}

TEST(TextosDescricaoTest, GuardarLimparDevolver)
{
    QLineEdit a, b;
    a.setText(QStringLiteral("um"));
    b.setText(QStringLiteral("dois"));
    // A remembered code is the condition for saving texts; while it is empty, the mode r used
    // below forgets them.
    CodigoMemorizado = QStringLiteral("12");
    GuardarTextosDescricao({&a, &b}, QStringLiteral("r"));
    a.clear();
    b.clear();
    // Mode p puts the saved texts back into the same edits, matched by position.
    GuardarTextosDescricao({&a, &b}, QStringLiteral("p"));
    EXPECT_EQ(a.text(), QStringLiteral("um"));
    EXPECT_EQ(b.text(), QStringLiteral("dois"));
    CodigoMemorizado.clear();
    GuardarTextosDescricao({&a, &b}, QStringLiteral("r"));
    // The saved list keeps one empty entry per edit, so its length still fits the edits.
    EXPECT_EQ(TextosDescricaoGuardados, (QStringList{QString(), QString()})) << "no remembered code: forget instead";
}

TEST_F(DescricoesTest, TitulosELargurasDeListagem)
{
    TDataSet ds(QStringLiteral("select 1 as zonacod, 'x'::varchar as zonades"));
    // Label and size are defined before the data set is opened, and must survive the opening.
    ds.definirCampo(QStringLiteral("zonacod")).definirRotulo(QStringLiteral("Código"));
    ds.definirCampo(QStringLiteral("zonades")).definirTamanho(40);
    ds.abrir();
    TFonteDados fonte(&ds);
    EXPECT_EQ(TituloCampo(&fonte, QStringLiteral("zonacod")), QStringLiteral("Código"));
    EXPECT_EQ(TituloCampo(&fonte, QStringLiteral("zonades")), QStringLiteral("zonades"));
    // data_venda is not a field of this data set, so the title is built from the name: underscores
    // become blanks and the first letter a capital. A field that exists without a label, like
    // zonades, keeps its raw name.
    EXPECT_EQ(TituloCampo(&fonte, QStringLiteral("data_venda")), QStringLiteral("Data venda"));
    EXPECT_EQ(TituloCampo(static_cast<TFonteDados *>(nullptr), QStringLiteral("valor_total_pedido")), QStringLiteral("Valor total pedido"));
    EXPECT_EQ(LarguraCampo(&fonte, QStringLiteral("zonades")), 40);
    // A width of 0 tells the caller that the field is unknown.
    EXPECT_EQ(LarguraCampo(&fonte, QStringLiteral("data_venda")), 0);
    EXPECT_EQ(LarguraPadraoTipoCampo(TipoCampo::Texto), 35);
    EXPECT_EQ(LarguraPadraoTipoCampo(TipoCampo::Data), 15);
    EXPECT_EQ(LarguraPadraoTipoCampo(TipoCampo::Logico), 5);
    EXPECT_EQ(LarguraPadraoTipoCampo(TipoCampo::Hora), 8);
    EXPECT_EQ(LarguraPadraoTipoCampo(TipoCampo::DataHora), 22);
    EXPECT_EQ(LarguraPadraoTipoCampo(TipoCampo::Outro), 10);

    // with no preview window registered the listing says so instead of failing silently
    DefinirCriadorFormImpr(nullptr);
    EXPECT_THROW(ImprimirListagem(&fonte, QStringLiteral("Zonas"), QStringLiteral("select 1")), Excecao);
}

} // namespace
