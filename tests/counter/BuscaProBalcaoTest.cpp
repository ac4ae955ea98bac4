// The counter product search: the priced list of the session, typing in its columns, the
// exact code search of the order window, the colours and the window.
#include "BalcaoBuscaTeste.h"

#include "framework/crud/BarraStatus.h"
#include "framework/db/ConsultasSQL.h"
#include "counter/BuscaProBalcao.h"
#include "counter/FormPVBalcaoBuscaPro.h"
#include "support/RespondedorDialogos.h"

#include <QCheckBox>
#include <QTableWidget>
#include <QTest>

namespace {

class BuscaProBalcaoTest : public BalcaoBuscaTeste {
protected:
    void SetUp() override
    {
        BalcaoBuscaTeste::SetUp();
        dm = std::make_unique<TDMPVBalcaoBuscaPro>();
        dm->contexto = contextoBusca();
    }

    static TContextoBuscaPro contextoBusca()
    {
        TContextoBuscaPro c;
        c.empresa = 14600;
        c.cliente = 14610;
        c.rca = 14620;
        c.plano = 14640;
        c.cobranca = 14630;
        return c;
    }

    // Types each character of the text on the column; returns what the last key did.
    TeclaBuscaPro digitar(const QString &texto, int coluna)
    {
        TeclaBuscaPro r = TeclaBuscaPro::Ignorada;
        for (QChar c : texto) r = dm->Teclar(c, coluna);
        return r;
    }

    QStringList descricoes() const
    {
        QStringList d;
        for (const auto &l : dm->linhas()) d << l.prodes;
        return d;
    }

    std::unique_ptr<TDMPVBalcaoBuscaPro> dm;
};

constexpr int kColCodigo = 0, kColReferencia = 1, kColBarras = 2, kColProduto = 3;

TEST_F(BuscaProBalcaoTest, DescricaoEsperaTresLetrasEPalavrasEmQualquerPonto)
{
    dm->RecarregarBusca(QStringLiteral("%"));
    ASSERT_EQ(dm->linhas().size(), 100u);   // the limit, of 125 with stock
    EXPECT_EQ(dm->linhas().front().prodes, QStringLiteral("ARROZ AGULHA TIPO 2"));   // description order

    // two letters change nothing; the third searches
    EXPECT_EQ(digitar(QStringLiteral("ar"), kColProduto), TeclaBuscaPro::Digitada);
    EXPECT_EQ(dm->linhas().size(), 100u);
    EXPECT_EQ(dm->digitado, QStringLiteral("AR"));
    EXPECT_EQ(digitar(QStringLiteral("r"), kColProduto), TeclaBuscaPro::Buscou);
    EXPECT_EQ(dm->padrao(), QStringLiteral("%ARR%"));
    EXPECT_EQ(descricoes(), (QStringList{QStringLiteral("ARROZ AGULHA TIPO 2"), QStringLiteral("ARROZ TIPO 1 5KG"), QStringLiteral("BARRA\\INVERTIDA")}));

    digitar(QStringLiteral("oz tipo"), kColProduto);
    EXPECT_EQ(dm->padrao(), QStringLiteral("%ARROZ%TIPO%"));
    EXPECT_EQ(dm->linhas().size(), 2u);
    EXPECT_FALSE(dm->sql().contains(QStringLiteral("ARROZ"), Qt::CaseInsensitive));   // only ever a bound value
    EXPECT_TRUE(dm->sql().contains(QStringLiteral("UPPER(cast(cast(prodes as varchar(100)) as varchar(254))) like :texto")));

    // backspacing everything away reloads the whole list
    for (int i = 0; i < 10; ++i) dm->Teclar(u'\b', kColProduto);
    EXPECT_TRUE(dm->digitado.isEmpty());
    EXPECT_EQ(dm->linhas().size(), 100u);

    // a blank typed first is ignored; keys outside the set change nothing
    dm->Teclar(u' ', kColProduto);
    EXPECT_TRUE(dm->digitado.isEmpty());
    EXPECT_EQ(dm->Teclar(QChar(0xE9), kColProduto), TeclaBuscaPro::Ignorada);   // accented letter
    EXPECT_EQ(dm->Teclar(u'a', kColCodigo), TeclaBuscaPro::Ignorada);           // letter in a number column
    EXPECT_EQ(dm->Teclar(u'\'', kColProduto), TeclaBuscaPro::Ignorada);
    EXPECT_EQ(dm->Teclar(u'\r', kColProduto), TeclaBuscaPro::Inserir);
    EXPECT_EQ(dm->Teclar(QChar(27), kColProduto), TeclaBuscaPro::Fechar);
}

TEST_F(BuscaProBalcaoTest, CadaBuscaDigitadaEhPlanejadaComOTextoDigitado)
{
    // a search typed key by key runs the same statement many times: the server plans each run
    // with its pattern (a kept plan would price every product a broad text finds)
    dm->RecarregarBusca(QStringLiteral("%"));
    digitar(QStringLiteral("arroz tipo"), kColProduto);
    EXPECT_EQ(dm->linhas().size(), 2u);
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from pg_prepared_statements where statement like :0"),
                                           QStringLiteral("%f_preco(%like%"))),
              0);
}

TEST_F(BuscaProBalcaoTest, CodigoComecaPeloDigitadoEBarrasEsperaCinco)
{
    dm->RecarregarBusca(QStringLiteral("%"));
    EXPECT_EQ(digitar(QStringLiteral("1460"), kColCodigo), TeclaBuscaPro::Buscou);
    EXPECT_EQ(dm->padrao(), QStringLiteral("1460%"));
    EXPECT_EQ(dm->linhas().size(), 5u);   // 14601..14606 less the one without stock
    digitar(QStringLiteral("1"), kColCodigo);
    ASSERT_EQ(dm->linhas().size(), 1u);
    EXPECT_EQ(dm->linhas().front().procod, 14601);
    EXPECT_EQ(dm->linhas().front().vlven, Decimal(20));
    EXPECT_EQ(dm->linhas().front().vlvenunit, Decimal(4));   // divisor 5
    EXPECT_EQ(dm->linhas().front().estdisp, Decimal(10));
    EXPECT_EQ(dm->linhas().front().percdesc, Decimal(10));

    dm->digitado.clear();
    EXPECT_EQ(digitar(QStringLiteral("7891"), kColBarras), TeclaBuscaPro::Digitada);
    EXPECT_EQ(digitar(QStringLiteral("4602"), kColBarras), TeclaBuscaPro::Buscou);
    EXPECT_EQ(dm->padrao(), QStringLiteral("%78914602%"));
    ASSERT_EQ(dm->linhas().size(), 1u);
    EXPECT_EQ(dm->linhas().front().procod, 14602);
}

TEST_F(BuscaProBalcaoTest, SublinhadoEBarraInvertidaAchamASiMesmos)
{
    dm->RecarregarBusca(QStringLiteral("%"));
    digitar(QStringLiteral("TO_"), kColProduto);
    EXPECT_EQ(descricoes(), QStringList{QStringLiteral("PRODUTO_X")});
    dm->digitado.clear();
    digitar(QStringLiteral("A\\I"), kColProduto);
    EXPECT_EQ(descricoes(), QStringList{QStringLiteral("BARRA\\INVERTIDA")});
    dm->digitado.clear();
    digitar(QStringLiteral("%%%"), kColProduto);   // not a key of the list
    EXPECT_TRUE(dm->digitado.isEmpty());
}

TEST_F(BuscaProBalcaoTest, SemEstoqueListaEmMarromEPromocaoSoNaProximaBusca)
{
    dm->RecarregarBusca(QStringLiteral("%FEIJAO%"));
    EXPECT_TRUE(dm->linhas().empty());
    dm->semEstoque = true;
    dm->RecarregarBusca(QStringLiteral("%FEIJAO%"));
    ASSERT_EQ(dm->linhas().size(), 1u);
    EXPECT_EQ(CorLinhaBuscaPro(dm->linhas().front()), 0x800000);

    // colours by the first rule that holds
    TLinhaBuscaPro l;
    l.estdisp = Decimal(1);
    EXPECT_EQ(CorLinhaBuscaPro(l), 0x000000);
    l.percdesc = Decimal(10);
    EXPECT_EQ(CorLinhaBuscaPro(l), -1);
    l.brinde = 1;
    EXPECT_EQ(CorLinhaBuscaPro(l), 0x008000);
    l.campanha = 3;
    EXPECT_EQ(CorLinhaBuscaPro(l), 0x008080);
    l.promocao = 2;
    EXPECT_EQ(CorLinhaBuscaPro(l), 0x0000FF);

    // a gift campaign running today gives its code
    ExecutarTodos({QStringLiteral("insert into brinde (brindecod, brindedes, brindedtini, brindedtfim) values (14600, 'CAMPANHA', current_date - 1, current_date + 1) "
                                  "on conflict do nothing"),
                   QStringLiteral("insert into brindei (brindeibrindecod, brindeiprocod) values (14600, 14602) on conflict do nothing")});
    dm->promocao = true;   // no promotion in force: nothing
    dm->RecarregarBusca(QStringLiteral("%ARROZ%"));
    EXPECT_TRUE(dm->linhas().empty());
    dm->promocao = false;
    dm->RecarregarBusca(QStringLiteral("%AGULHA%"));
    ASSERT_EQ(dm->linhas().size(), 1u);
    EXPECT_EQ(dm->linhas().front().campanha, 14600);
}

TEST_F(BuscaProBalcaoTest, BuscaPorCodigoDaJanelaDuraAteAPrimeiraDigitacao)
{
    // a reference holding a quote is a value like any other
    dm->DefinirBuscaCodigo(QStringLiteral("proref"), QStringLiteral("REF'Q"));
    dm->RecarregarBusca(QStringLiteral("%"));
    ASSERT_EQ(dm->linhas().size(), 1u);
    EXPECT_EQ(dm->linhas().front().procod, 14601);
    EXPECT_FALSE(dm->sql().contains(QStringLiteral("REF'Q")));
    // the column comes only from the fixed list
    EXPECT_THROW(dm->DefinirBuscaCodigo(QStringLiteral("prodes; drop table pv"), QStringLiteral("1")), Excecao);
    // the first typed search drops the code
    digitar(QStringLiteral("L14"), kColReferencia);
    EXPECT_TRUE(dm->ValorBuscaCodigo().isEmpty());
    EXPECT_EQ(dm->linhas().size(), 100u);
    EXPECT_EQ(dm->linhas().front().proref, QStringLiteral("L146100"));   // sorted by the reference
}

TEST_F(BuscaProBalcaoTest, VendedorComListaDeProdutosVeSoOsSeus)
{
    ExecutarComando(QStringLiteral("insert into rcapro (rcaprorcaparcod, rcaproprocod) values (14621, 14602) on conflict do nothing"));
    dm->contexto.rca = 14621;
    dm->RecarregarBusca(QStringLiteral("%"));
    EXPECT_EQ(descricoes(), QStringList{QStringLiteral("ARROZ AGULHA TIPO 2")});
}

TEST_F(BuscaProBalcaoTest, JanelaDigitaNaGradeInsereComEnterEGuardaAColuna)
{
    DMPVBalcaoBuscaPro().Fechar();
    std::vector<int> inseridos;
    {
        TFormPVBalcaoBuscaPro janela(contextoBusca(), [&](const TLinhaBuscaPro &l) { inseridos.push_back(l.procod); });
        janela.Exibir();
        EXPECT_EQ(janela.DBGridB->rowCount(), 100);
        EXPECT_EQ(janela.ColunaAtual(), kColProduto);
        EXPECT_EQ(janela.StatusBar1->textoPainel(0), QStringLiteral("Busca por PRODUTO:"));
        EXPECT_EQ(janela.StatusBar1->textoPainel(2), QStringLiteral("F5 para recarregar busca."));
        QTest::keyClicks(janela.DBGridB, QStringLiteral("feij"));
        EXPECT_EQ(janela.StatusBar1->textoPainel(1), QStringLiteral("FEIJ"));
        EXPECT_EQ(janela.DBGridB->rowCount(), 0);
        QTest::keyClick(janela.DBGridB, Qt::Key_Return);   // empty list: nothing
        EXPECT_TRUE(inseridos.empty());
        janela.cbSemEstoque->setChecked(true);   // reloads the whole list, with the products without stock
        EXPECT_EQ(janela.DBGridB->rowCount(), 100);
        QTest::keyClicks(janela.DBGridB, QStringLiteral("feij"));
        ASSERT_EQ(janela.DBGridB->rowCount(), 1);
        EXPECT_EQ(janela.DBGridB->item(0, 3)->foreground().color(), QColor(128, 0, 0));
        QTest::keyClick(janela.DBGridB, Qt::Key_Return);
        ASSERT_EQ(inseridos, std::vector<int>{14603});
        EXPECT_TRUE(janela.StatusBar1->textoPainel(1).isEmpty());
        janela.DBGridB->setCurrentCell(0, kColReferencia);
        QTest::keyClick(janela.DBGridB, Qt::Key_Escape);
        EXPECT_EQ(janela.result(), int(QDialog::Rejected));
    }
    // opened again: the same list, the cursor on the column used last
    TFormPVBalcaoBuscaPro outra(contextoBusca(), [](const TLinhaBuscaPro &) {});
    outra.Exibir();
    EXPECT_EQ(outra.ColunaAtual(), kColReferencia);
    EXPECT_EQ(outra.DBGridB->rowCount(), 1);
    DMPVBalcaoBuscaPro().semEstoque = false;
    DMPVBalcaoBuscaPro().Fechar();
}

} // namespace
