// The retail book pricing as the store's pricing manager uses it: one book selected (none or
// several refused), each row priced from its markup, the row rules of derived books and of
// products without tax group (the bulk keys leave those cells alone and say how many), the
// retail item dialog (markup mode, no recalculation on an unchanged input, the row given back),
// the save of the pending rows in one transaction (prices, stock costs, supplier rules, the
// price history) and the price-change report's request.
#include "pricing/FormacaoPrecosDados.h"
#include "registers/parties/CadastroTeste.h"
#include "ImpressaoDecimal.h"

#include "framework/core/Aplicacao.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"
#include "pricing/formation/FormPrecificacaoLivro.h"
#include "pricing/formation/FormPrecoItem.h"
#include "pricing/formation/FrameFormPrecoFiltros.h"
#include "pricing/formation/PaineisPrecificacao.h"
#include "pricing/formation/PintorCelulaPreco.h"
#include "pricing/formation/SelecaoPrecificacao.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QInputDialog>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

class PrecificacaoLivroTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        CriarDadosFormacaoPrecos();
        for (const char *c : {
                 "drop trigger if exists preco_falha_livro_teste on preco",
                 // a derived book of book A
                 "insert into lp (lpcod, lpdes, lpuf, lpempparcod, lplpcod) values (9664, 'LIVRO A VAREJO', 'SP', 96601, 9661) "
                 "on conflict do nothing",
                 "delete from preco where precolpcod = 9664",
                 "insert into preco (precolpcod, precoprocod, precovlvendafuturo, precovlvendaatual) values (9664, 96601, 10, 9)",
                 "update est set estvlnfultentr = case when estprocod = 96603 then 0 else 100 end, estvlfreteultentr = 0, estcustoreal = 0, "
                 "estcustocompra = 100, estvlcredicmsultentr = 0, estvlcredpiscofinsultentr = 0, estforparcodultentr = 96610 "
                 "where estprocod in (96602, 96603, 96604) and estempparcod = 96601",
                 "update preco set precomarkupideal = 25, precovlvendaatual = 20 where precolpcod = 9661 and precoprocod = 96602",
                 "insert into fpe (fpeforparcod, fpeempparcod, fpeprocod) values (96610, 96601, 96603) on conflict do nothing",
                 "update fpe set fpefrete = 7, fpefretetipovalor = 'V' where fpeprocod = 96603",
                 "delete from hist_tp where hist_tp_tp_lp_codigo in (9661, 9662, 9663, 9664)"})
            ExecutarComando(QString::fromLatin1(c));
        EmpresaAtual = 96601;
        ParceiroUsuarioLogado = 96620;
        DefinirTratadorExcecao([this](const std::exception &e) { erros << QString::fromUtf8(e.what()); });
    }
    void TearDown() override
    {
        ExecutarComando(QStringLiteral("drop trigger if exists preco_falha_livro_teste on preco"));
        DefinirExibidorRelatorio({});
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
        CadastroTeste::TearDown();
    }
    // the rows of a book in the test department, as the window reads them
    static std::vector<TLinhaPrecificacao> linhas(int livro)
    {
        TFiltrosPrecificacao f;
        f.departamento = 966;
        f.livros = {livro};
        return LerPrecosLivro(f);
    }
    static int linhaDe(const TPrecificacaoLivro &l, int produto)
    {
        for (int i = 0; i < int(l.Linhas.size()); ++i)
            if (l.Linhas[size_t(i)].procod == produto) return i;
        return -1;
    }
    TFormPrecificacaoLivro *selecionar(const QString &livro)
    {
        TFormPrecificacaoLivro *j = abrir<TFormPrecificacaoLivro>();
        j->FrameFormPrecoFiltros1->EditDepCod->setText(QStringLiteral("966"));
        j->FrameFormPrecoFiltros1->EditLPCod->setText(livro);
        j->bbSel->click();
        return j;
    }
    static void tecla(QWidget *j, int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget *foco = j->focusWidget();
        QTest::keyClick(foco ? foco : j, Qt::Key(k), m);
    }
    void digitarValor(const QString &s)
    {
        resp.responderCom([s](QWidget *d) {
            auto *in = qobject_cast<QInputDialog *>(d);
            ASSERT_NE(in, nullptr);
            in->setTextValue(s);
            in->accept();
        });
    }
    static QString preco(int livro, int produto, const char *coluna)
    {
        return SelecionarValor(QStringLiteral("select cast(%1 as text) from preco where precolpcod = :0 and precoprocod = :1").arg(QLatin1String(coluna)),
                               {livro, produto})
            .toString();
    }
    // the last message without the window's title line
    QString mensagem() const { return resp.ultimoTexto().section(u'\n', 1); }
    static void entrar(QLineEdit *e)
    {
        QFocusEvent ev(QEvent::FocusIn);
        QApplication::sendEvent(e, &ev);
    }
    QStringList erros;
};

TEST_F(PrecificacaoLivroTest, SemLivroOuVariosLivrosNadaELido)
{
    for (const QString &livro : {QString(), QStringLiteral("VÁRIOS"), QStringLiteral("0")}) {
        SCOPED_TRACE(livro.toStdString());
        resp.responder(QStringLiteral("OK"));
        TFormPrecificacaoLivro *j = selecionar(livro);
        EXPECT_EQ(mensagem(), QStringLiteral("Selecione o livro de preço base"));
        EXPECT_EQ(j->PageControl1->currentIndex(), 0);
        EXPECT_TRUE(j->Livro.Vazio());
        EXPECT_FALSE(j->tbAlterar->isEnabled());
        delete j;
        resp.limpar();
    }
}

TEST_F(PrecificacaoLivroTest, GradeMarkupRegrasDeLinhaETeclasEmLote)
{
    TFormPrecificacaoLivro *j = selecionar(QStringLiteral("9661"));
    EXPECT_TRUE(j->windowTitle().startsWith(QStringLiteral("Precificação Livro - [")));
    ASSERT_EQ(j->Livro.Linhas.size(), 4u);
    EXPECT_EQ(j->PageControl1->currentIndex(), 1);
    const int feijao = linhaDe(j->Livro, 96602), semGrupo = linhaDe(j->Livro, 96604);
    // markup 25 on a purchase cost of 100: the ideal price is 125 whatever the loads
    EXPECT_EQ(j->DBGrid2->item(feijao, TFormPrecificacaoLivro::cPrecoIdeal)->text(), j->formatoPreco(Dec("125")));
    EXPECT_EQ(j->DBGrid2->item(feijao, TFormPrecificacaoLivro::cMarkupAtual)->text(), QStringLiteral("-80,00"));
    // painted by the grid painter: red text for the row without tax group, black otherwise; a
    // price below the ideal one marked
    EXPECT_EQ(j->aparenciaPreco(semGrupo, TFormPrecificacaoLivro::cPrecoAtual).fonte, QColor(Qt::red));
    EXPECT_EQ(j->aparenciaProduto(semGrupo).fonte, QColor(Qt::red));
    EXPECT_EQ(j->aparenciaProduto(feijao).fonte, QColor(Qt::black));
    EXPECT_EQ(j->aparenciaPreco(feijao, TFormPrecificacaoLivro::cComissao).marcador, TMarcadorPreco::Nenhum);
    EXPECT_EQ(j->aparenciaPreco(feijao, TFormPrecificacaoLivro::cPrecoAtual).marcador, TMarcadorPreco::MenorQueIdeal);
    EXPECT_EQ(j->DBGrid2->item(feijao, TFormPrecificacaoLivro::cPrecoAtual)->toolTip(), QStringLiteral("Preço Menor que o Preço ideal"));
    EXPECT_NE(dynamic_cast<TPintorCelulaPreco *>(j->DBGrid2->itemDelegate()), nullptr);
    EXPECT_NE(dynamic_cast<TPintorCelulaPreco *>(j->DBGrid1->itemDelegate()), nullptr);
    // browse: nothing editable, the keys do nothing
    EXPECT_FALSE(j->DBGrid2->item(feijao, TFormPrecificacaoLivro::cComissao)->flags() & Qt::ItemIsEditable);
    for (int t : {Qt::Key_F3, Qt::Key_F7, Qt::Key_F8, Qt::Key_F11}) tecla(j, t);
    EXPECT_TRUE(j->Livro.Pendentes().empty());

    j->tbAlterar->click();
    ASSERT_TRUE(j->editando());
    EXPECT_TRUE(j->DBGrid2->item(feijao, TFormPrecificacaoLivro::cMarkupIdeal)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(j->DBGrid2->item(semGrupo, TFormPrecificacaoLivro::cComissao)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(j->DBGrid2->item(feijao, TFormPrecificacaoLivro::cPrecoIdeal)->flags() & Qt::ItemIsEditable);
    // a typed markup moves the ideal price
    j->digitarCelula(feijao, TFormPrecificacaoLivro::cMarkupIdeal, QStringLiteral("50"));
    EXPECT_EQ(j->DBGrid2->item(feijao, TFormPrecificacaoLivro::cPrecoIdeal)->text(), j->formatoPreco(Dec("150")));
    EXPECT_EQ(j->Livro.Linhas[size_t(feijao)].atualizado, QStringLiteral("N"));

    // F11 on the current price: +10 % then -10 %, the row without tax group left alone and counted
    j->posicionar(feijao, TFormPrecificacaoLivro::cPrecoAtual);
    digitarValor(QStringLiteral("10"));
    resp.responder(QStringLiteral("OK"));
    tecla(j, Qt::Key_F11);
    EXPECT_EQ(j->Livro.Linhas[size_t(feijao)].precovlvendaatual, Dec("22"));
    EXPECT_TRUE(j->Livro.Linhas[size_t(semGrupo)].precovlvendaatual.ehZero());
    EXPECT_EQ(mensagem(), QStringLiteral("1 linha(s) não alterada(s): livro vinculado ou produto sem tributação."));
    j->Livro.Linhas[size_t(feijao)].precovlvendaatual = Dec("20");
    digitarValor(QStringLiteral("-10"));
    resp.responder(QStringLiteral("OK"));
    tecla(j, Qt::Key_F11);
    EXPECT_EQ(j->Livro.Linhas[size_t(feijao)].precovlvendaatual, Dec("18"));
    EXPECT_EQ(j->DBGrid2->item(feijao, TFormPrecificacaoLivro::cPrecoAtual)->text(), j->formatoPreco(Dec("18")));

    // F7 and F9 skip it as well; a text that is no number changes nothing
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    tecla(j, Qt::Key_F7);
    EXPECT_EQ(j->Livro.Linhas[size_t(feijao)].precovlvendafuturo, Dec("150"));
    EXPECT_TRUE(j->Livro.Linhas[size_t(semGrupo)].precovlvendafuturo.ehZero());
    digitarValor(QStringLiteral("abc"));
    tecla(j, Qt::Key_F11);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_EQ(erros[0], QStringLiteral("'abc' não é um valor válido."));
    EXPECT_EQ(j->Livro.Linhas[size_t(feijao)].precovlvendaatual, Dec("18"));

    // marking a saved row twice leaves it pending
    const int milho = linhaDe(j->Livro, 96603);
    j->posicionar(milho);
    j->alternarMarcaLinha();
    j->alternarMarcaLinha();
    EXPECT_EQ(j->Livro.Linhas[size_t(milho)].chk, QString());
    EXPECT_EQ(j->Livro.Linhas[size_t(milho)].atualizado, QStringLiteral("N"));

    // Esc: back to browse, the changes kept for the save
    resp.responder(QStringLiteral("Sim"));
    tecla(j, Qt::Key_Escape);
    EXPECT_FALSE(j->editando());
    EXPECT_EQ(j->Livro.Pendentes().size(), 3u); // rice (F11, F7), beans, corn
    // closing with nothing in edit asks nothing
    delete j;
}

TEST_F(PrecificacaoLivroTest, LivroDerivadoSemMargemNemFuturo)
{
    TFormPrecificacaoLivro *j = selecionar(QStringLiteral("9664"));
    ASSERT_EQ(j->Livro.Linhas.size(), 4u);
    const int arroz = linhaDe(j->Livro, 96601);
    EXPECT_EQ(j->aparenciaPreco(arroz, TFormPrecificacaoLivro::cPrecoFuturo).fonte, QColor(0xBF, 0xCD, 0xDB));
    EXPECT_EQ(j->aparenciaPreco(arroz, TFormPrecificacaoLivro::cPrecoAtual).fonte, QColor(0xBF, 0xCD, 0xDB));
    EXPECT_EQ(j->aparenciaPreco(arroz, TFormPrecificacaoLivro::cComissao).fonte, QColor(Qt::black));
    j->tbAlterar->click();
    EXPECT_FALSE(j->DBGrid2->item(arroz, TFormPrecificacaoLivro::cPrecoFuturo)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(j->DBGrid2->item(arroz, TFormPrecificacaoLivro::cMargIdeal)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(j->DBGrid2->item(arroz, TFormPrecificacaoLivro::cPrecoAtual)->flags() & Qt::ItemIsEditable);
    // F9 on the future price: refused on the current row
    j->posicionar(arroz, TFormPrecificacaoLivro::cPrecoFuturo);
    resp.responder(QStringLiteral("OK"));
    tecla(j, Qt::Key_F9);
    EXPECT_EQ(mensagem(), QStringLiteral("O campo: precovlvendafuturo não pode ser alterado."));
    // headless: every row of the derived book keeps its future price, the count says so
    EXPECT_EQ(j->Livro.MesmoValor(TColunaVarejo::PrecoFuturo, Dec("3")), 4);
    EXPECT_EQ(j->Livro.IdealParaFuturo(), 4);
    EXPECT_TRUE(j->Livro.Pendentes().empty());
    resp.responder(QStringLiteral("Sim"));
    tecla(j, Qt::Key_Escape);
    EXPECT_FALSE(j->editando());
    delete j;
}

// Rows of two books of one company share each product's stock row: a cost changed in one book's
// row reaches the other's, which is pending too; a product's other rows stay as they were.
TEST_F(PrecificacaoLivroTest, LivrosDaMesmaEmpresaDividemOEstoque)
{
    TFiltrosPrecificacao f;
    f.departamento = 966;
    f.livros = {9661, 9664};
    TPrecificacaoLivro livro;
    livro.Carregar(LerPrecosLivro(f));
    livro.Editando = true;
    std::vector<int> arroz, feijao;
    for (int i = 0; i < int(livro.Linhas.size()); ++i) {
        if (livro.Linhas[size_t(i)].procod == 96601) arroz.push_back(i);
        if (livro.Linhas[size_t(i)].procod == 96602) feijao.push_back(i);
    }
    ASSERT_EQ(arroz.size(), 2u);
    ASSERT_EQ(feijao.size(), 2u);
    EXPECT_EQ(livro.LinhasDoEstoque(arroz[1]), arroz);
    livro.Alterar(arroz[0], [](TLinhaPrecificacao &l) { l.estcustocompra = Dec("61.5"); });
    for (int i : arroz) {
        EXPECT_EQ(livro.Linhas[size_t(i)].estcustocompra, Dec("61.5"));
        EXPECT_EQ(livro.Linhas[size_t(i)].atualizado, QStringLiteral("N"));
    }
    for (int i : feijao) EXPECT_EQ(livro.Linhas[size_t(i)].atualizado, QStringLiteral("S"));
    EXPECT_EQ(livro.Pendentes().size(), 2u);
}

TEST_F(PrecificacaoLivroTest, CargasEmCemPorCentoDeixamALinhaVazia)
{
    auto ls = linhas(9661);
    TPrecificacaoLivro livro;
    livro.Carregar(ls);
    const int i = linhaDe(livro, 96602);
    livro.Editando = true;
    // loads of 100 % with the margin the markup gives: nothing to show, nothing raised
    livro.Digitar(i, TColunaVarejo::Comissao, Dec("67.75"));
    livro.Digitar(i, TColunaVarejo::MarkupIdeal, Dec("-100"));
    const TCalculoLinhaVarejo c = CalcularLinhaVarejo(livro.Linhas[size_t(i)]);
    EXPECT_TRUE(c.indeterminado);
    EXPECT_TRUE(c.vlvendaideal.ehZero());
    EXPECT_EQ(livro.IdealParaFuturo(), 2); // this row and the one without tax group
}

TEST_F(PrecificacaoLivroTest, DialogoEmModoMarkup)
{
    TFormPrecoItemLivro d;
    d.Abrir(linhas(9661)[1], 96601, true);   // FEIJAO: purchase cost 100, markup 25
    ASSERT_EQ(d.Edit(QStringLiteral("EditProcod"))->text(), QStringLiteral("96602"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Preficificar Item [v19.09.17.01]"));
    EXPECT_EQ(d.Edit(QStringLiteral("EditVlPrecoIdealMG"))->text(), QStringLiteral("125,0000"));
    EXPECT_EQ(d.Edit(QStringLiteral("EditPercMarkupIdeal"))->text(), QStringLiteral("25,0000"));
    EXPECT_FALSE(d.Edit(QStringLiteral("EditPercMarkupIdeal"))->isReadOnly());
    EXPECT_EQ(d.Edit(QStringLiteral("EditVlCredIPI")), nullptr);
    // markup 50: one and a half times the purchase cost, the margin derived
    QLineEdit *markup = d.Edit(QStringLiteral("EditPercMarkupIdeal"));
    entrar(markup);
    markup->setText(QStringLiteral("50"));
    d.SairEdit(markup);
    EXPECT_EQ(d.Edit(QStringLiteral("EditVlPrecoIdealMG"))->text(), QStringLiteral("150,0000"));
    EXPECT_EQ(d.Edit(QStringLiteral("EditPercMargemIdeal"))->text(), QStringLiteral("1,0833"));
    // an input left unchanged recalculates nothing; a changed one does, in margin mode
    QLineEdit *icms = d.Edit(QStringLiteral("EditPercICMS"));
    d.Composicao.definir(QStringLiteral("EditVlPMZ"), Dec("999"));
    entrar(icms);
    d.SairEdit(icms);
    EXPECT_EQ(d.Composicao.valor(QStringLiteral("EditVlPMZ")), Dec("999"));
    entrar(icms);
    icms->setText(QStringLiteral("7"));
    d.SairEdit(icms);
    EXPECT_NE(d.Composicao.valor(QStringLiteral("EditVlPMZ")), Dec("999"));
    EXPECT_EQ(d.Edit(QStringLiteral("EditPercMargemIdeal"))->text(), QStringLiteral("1,0833"));
    EXPECT_EQ(d.Edit(QStringLiteral("EditPercMarkupIdeal"))->text(), QStringLiteral("28,76"));
    // the presentation base always recalculates in markup mode
    markup->setText(QStringLiteral("50"));
    d.Composicao.digitar(QStringLiteral("EditPercMarkupIdeal"), QStringLiteral("50"));
    d.rgAprValores[2]->click();
    EXPECT_EQ(d.Edit(QStringLiteral("EditVlPrecoIdealMG"))->text(), QStringLiteral("150,0000"));
}

TEST_F(PrecificacaoLivroTest, DialogoAceitoDevolveALinhaOuRecusaSemTributacao)
{
    TFormPrecificacaoLivro *j = selecionar(QStringLiteral("9661"));
    j->tbAlterar->click();
    const int feijao = linhaDe(j->Livro, 96602), semGrupo = linhaDe(j->Livro, 96604);
    const auto aceitarMarkup = [this](const QString &m) {
        resp.responderCom([m](QWidget *w) {
            auto *d = qobject_cast<TFormPrecoItemLivro *>(w);
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(d->bbOK->isEnabled());
            QLineEdit *e = d->Edit(QStringLiteral("EditPercMarkupIdeal"));
            QFocusEvent ev(QEvent::FocusIn);
            QApplication::sendEvent(e, &ev);
            e->setText(m);
            d->SairEdit(e);
            d->bbOK->click();
        });
    };
    j->posicionar(feijao);
    aceitarMarkup(QStringLiteral("50"));
    tecla(j, Qt::Key_F2);
    EXPECT_EQ(j->Livro.Linhas[size_t(feijao)].precomarkupideal, Dec("50"));
    EXPECT_EQ(j->Livro.Linhas[size_t(feijao)].precomargideal, Dec("1.0833"));
    EXPECT_EQ(j->Livro.Linhas[size_t(feijao)].atualizado, QStringLiteral("N"));
    EXPECT_EQ(j->DBGrid2->item(feijao, TFormPrecificacaoLivro::cPrecoIdeal)->text(), j->formatoPreco(Dec("150")));

    j->posicionar(semGrupo);
    aceitarMarkup(QStringLiteral("80"));
    resp.responder(QStringLiteral("OK"));
    tecla(j, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(mensagem(), QStringLiteral("Não é possível aplicar alterações à esse livro pois esse produto não possui tributação"));
    EXPECT_TRUE(j->Livro.Linhas[size_t(semGrupo)].precomarkupideal.ehZero());
    EXPECT_EQ(j->Livro.Linhas[size_t(semGrupo)].atualizado, QStringLiteral("S"));

    // closing in edit: Cancel keeps the window, No closes without saving
    resp.responder(QStringLiteral("Cancelar"));
    j->close();
    EXPECT_TRUE(j->isVisible());
    resp.responder(QStringLiteral("Não"));
    j->close();
    EXPECT_EQ(preco(9661, 96602, "precomarkupideal"), QStringLiteral("25.0000"));
}

TEST_F(PrecificacaoLivroTest, GravarLivroInteiroOuNada)
{
    TPrecificacaoLivro livro;
    livro.Carregar(linhas(9661));
    livro.Editando = true;
    const int arroz = linhaDe(livro, 96601), feijao = linhaDe(livro, 96602), milho = linhaDe(livro, 96603),
              semGrupo = linhaDe(livro, 96604);
    livro.AlternarMarca(milho);                                                       // no price row: only the mark
    livro.Alterar(semGrupo, [](TLinhaPrecificacao &l) { l.estcustocompra = Dec("77"); }); // no price row: only the cost
    livro.Digitar(arroz, TColunaVarejo::PrecoAtual, Dec("10"));
    livro.Digitar(feijao, TColunaVarejo::MarkupIdeal, Dec("40"));
    ASSERT_EQ(livro.Pendentes().size(), 4u);

    // a failure at the third row: nothing written, every row still pending
    ExecutarComando(QStringLiteral("create or replace function f_preco_falha_livro_teste() returns trigger language plpgsql as $$ "
                                   "begin if new.precoprocod = 96603 then raise exception 'falha forçada'; end if; return new; end $$"));
    ExecutarComando(QStringLiteral("create trigger preco_falha_livro_teste before insert or update on preco for each row "
                                   "execute function f_preco_falha_livro_teste()"));
    EXPECT_THROW(livro.Gravar(this, 96620), std::exception);
    EXPECT_EQ(livro.Pendentes().size(), 4u);
    EXPECT_EQ(preco(9661, 96601, "precovlvendaatual"), QStringLiteral("9.0000"));
    EXPECT_EQ(SelecionarValor(QStringLiteral("select count(*) from hist_tp where hist_tp_tp_lp_codigo = 9661")).toInt(), 0);
    ExecutarComando(QStringLiteral("drop trigger preco_falha_livro_teste on preco"));

    const TResultadoGravacao r = livro.Gravar(this, 96620);
    EXPECT_EQ(r.inseridos, 2);
    EXPECT_EQ(r.alterados, 2);
    EXPECT_TRUE(livro.Pendentes().empty());
    EXPECT_EQ(preco(9661, 96603, "precodisp"), QStringLiteral("S"));
    EXPECT_EQ(preco(9661, 96604, "precodisp"), QStringLiteral("N"));
    EXPECT_EQ(preco(9661, 96603, "precopercdespfixa"), QString());   // the company's: null
    EXPECT_EQ(preco(9661, 96603, "acao"), QStringLiteral("INSERCAO DE PRECO NA TELA DE PRECIFICAÇÃO"));
    EXPECT_EQ(preco(9661, 96601, "precovlvendaatual"), QStringLiteral("10.0000"));
    EXPECT_EQ(preco(9661, 96601, "precoantvlvenda"), QStringLiteral("9.0000"));
    EXPECT_EQ(preco(9661, 96601, "precoanthorario"), SelecionarValor(QStringLiteral("select cast(current_date as text)")).toString());
    EXPECT_EQ(preco(9661, 96601, "precopercdespfixa"), QString());   // an update keeps following the company's 5 %
    EXPECT_EQ(preco(9661, 96602, "precomarkupideal"), QStringLiteral("40.0000"));
    EXPECT_EQ(preco(9661, 96602, "acao"), QStringLiteral("ALTERAÇÃO DE PRECO NA TELA DE PRECIFICAÇÃO"));
    EXPECT_EQ(SelecionarValor(QStringLiteral("select cast(estcustocompra as numeric(15,4))::text from est where estprocod = 96604 and estempparcod = 96601"))
                  .toString(),
              QStringLiteral("77.0000"));
    // freight 12 on an invoice of 240 kept as a percentage; no invoice value: the rule untouched
    EXPECT_EQ(SelecionarValor(QStringLiteral("select fpefrete || fpefretetipovalor from fpe where fpeprocod = 96601")).toString(),
              QStringLiteral("5.0000P"));
    EXPECT_EQ(SelecionarValor(QStringLiteral("select fpefrete || fpefretetipovalor from fpe where fpeprocod = 96603")).toString(),
              QStringLiteral("7.0000V"));
    // one history row per changed price (the markup alone changes no price), with its author
    EXPECT_EQ(SelecionarValor(QStringLiteral("select string_agg(hist_tp_tp_pro_codigo::text, ',' order by hist_tp_tp_pro_codigo) "
                                             "from hist_tp where hist_tp_tp_lp_codigo = 9661"))
                  .toString(),
              QStringLiteral("96601,96603,96604"));
    EXPECT_EQ(SelecionarValor(QStringLiteral("select count(*) from hist_tp where hist_tp_tp_lp_codigo = 9661 and hist_tp_funparcod = 96620 "
                                             "and hist_tp_dt is not null and hist_tp_empparcod = 96601"))
                  .toInt(),
              3);

    // the amount kind: freight 12 stored as it is
    livro.Alterar(arroz, [](TLinhaPrecificacao &l) { l.chkGravaPercFrete = QStringLiteral("N"); });
    EXPECT_EQ(livro.Pendentes().size(), 0u); // the kind alone is no change to save
    livro.Alterar(arroz, [](TLinhaPrecificacao &l) {
        l.chkGravaPercFrete = QStringLiteral("N");
        l.precovlvendaatual = Dec("10.0001"); // a fourth-decimal change is a change
    });
    ASSERT_EQ(livro.Pendentes().size(), 1u);
    livro.Gravar(this, 96620);
    EXPECT_EQ(preco(9661, 96601, "precovlvendaatual"), QStringLiteral("10.0001"));
    EXPECT_EQ(preco(9661, 96601, "precoantvlvenda"), QStringLiteral("10.0000"));
    EXPECT_EQ(SelecionarValor(QStringLiteral("select fpefrete || fpefretetipovalor from fpe where fpeprocod = 96601")).toString(),
              QStringLiteral("12.0000V"));

    // the product's own fixed expense is kept; typed back to the company's it follows the company again
    const struct {
        const char *digitada, *gravada;
    } despesas[] = {{"7", "7.0000"}, {"5", ""}};
    for (const auto &c : despesas) {
        SCOPED_TRACE(c.digitada);
        livro.Digitar(arroz, TColunaVarejo::DespesaFixa, Dec(c.digitada));
        ASSERT_EQ(livro.Pendentes().size(), 1u);
        livro.Gravar(this, 96620);
        EXPECT_EQ(preco(9661, 96601, "precopercdespfixa"), QString::fromLatin1(c.gravada));
    }
}

TEST_F(PrecificacaoLivroTest, GravarPelaJanelaVoltaAConsulta)
{
    TFormPrecificacaoLivro *j = selecionar(QStringLiteral("9661"));
    j->tbAlterar->click();
    const int arroz = linhaDe(j->Livro, 96601);
    j->digitarCelula(arroz, TFormPrecificacaoLivro::cComissao, QStringLiteral("3,5"));
    resp.responder(QStringLiteral("Não"));
    j->tbGravar->click();
    EXPECT_TRUE(j->editando());
    resp.responder(QStringLiteral("Sim"));
    j->tbGravar->click();
    EXPECT_FALSE(j->editando());
    EXPECT_TRUE(j->Livro.Pendentes().empty());
    EXPECT_EQ(preco(9661, 96601, "precoperccom"), QStringLiteral("3.5000"));
    EXPECT_EQ(j->PageControl1->currentIndex(), 1);
    delete j;
}

TEST_F(PrecificacaoLivroTest, ImpressoesPedemORelatorioComOsFiltros)
{
    struct Pedido {
        QString relatorio;
        QList<QPair<QString, QString>> parametros;
        int formato;
    };
    QList<Pedido> pedidos;
    DefinirExibidorRelatorio([&](const TRelatorioJasper &r, int f) { pedidos.append({r.Relatorio(), r.Parametros(), f}); });
    TFormPrecificacaoLivro *j = abrir<TFormPrecificacaoLivro>();
    // the list of an empty grid is refused
    resp.responder(QStringLiteral("OK"));
    j->bbImprLista->click();
    EXPECT_EQ(mensagem(), QStringLiteral("Não há nada a ser exportado"));
    EXPECT_TRUE(pedidos.isEmpty());

    TFrameFormPrecoFiltros *f = j->FrameFormPrecoFiltros1;
    f->EditLPCod->setText(QStringLiteral("9661"));
    f->EditDepCod->setText(QStringLiteral("966"));
    f->EditUFSigla->setText(QStringLiteral("SP"));
    f->CBQ->setChecked(false);
    f->DTI_Prod->setDate(QDate(2026, 1, 2));
    f->DTF_Prod->setDate(QDate(2026, 2, 3));
    j->rgFormato[1]->click();
    j->bbImprimirAlteracaoPreco->click();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].relatorio, QStringLiteral("zb_atualizacao_preco_produto"));
    EXPECT_EQ(pedidos[0].formato, 1);
    QStringList nomes, valores;
    for (const auto &[n, v] : pedidos[0].parametros)
        if (n != QLatin1String("P_USU")) {
            nomes << n;
            valores << v;
        }
    EXPECT_EQ(nomes.join(u' '), QStringLiteral("P_DTQD P_DTDE P_DTATE P_FORN P_LPCOD P_FAMCOD P_DEPPCOD P_SECPCOD P_CATCOD P_SCATCOD "
                                               "P_MARCASCOD P_UF P_EMPCOD P_UDTDE P_UDTATE P_UDTQD P_ALT"));
    const QString hoje = f->DTI_Preco->date().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(valores.join(u'|'), QStringLiteral("N|2026-01-02|2026-02-03|0|9661|0|966|0|0|0|0|SP|0|") + hoje + u'|' + hoje
                                      + QStringLiteral("|S|S"));
    EXPECT_FALSE(TRegistroWindows().LerTexto(QStringLiteral("DataHoraUltimaExportacaoPrecificacao")).isEmpty());

    // the list of a selection: P_ALT "N"
    f->CBQ->setChecked(true);
    j->bbSel->click();
    ASSERT_FALSE(j->Livro.Vazio());
    j->bbImprLista->click();
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[1].parametros.back(), (QPair<QString, QString>{QStringLiteral("P_ALT"), QStringLiteral("N")}));
    delete j;
}

// The painter draws the text in the colour the window gives and, for a marked price, the
// legend's marker in a square as high as the cell before the value; the selected cell of the
// focused grid in white.
TEST_F(PrecificacaoLivroTest, PintorDesenhaCorEMarcador)
{
    QTableWidget grade(1, 1);
    grade.setItem(0, 0, new QTableWidgetItem(QStringLiteral("WWWWWW")));
    auto *pintor = new TPintorCelulaPreco(&grade);
    TAparenciaCelula aparencia{QColor(Qt::red), TMarcadorPreco::Nenhum};
    pintor->Aparencia = [&aparencia](int, int) { return aparencia; };
    const auto desenhar = [&] {
        QImage img(120, 20, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        QStyleOptionViewItem o;
        o.rect = QRect(0, 0, 120, 20);
        o.widget = &grade;
        o.palette.setBrush(QPalette::Base, Qt::white);
        pintor->paint(&p, o, grade.model()->index(0, 0));
        p.end();
        return img;
    };
    const auto temCor = [](const QImage &img, int x0, int x1, auto pred) {
        for (int x = x0; x < x1; ++x)
            for (int y = 0; y < img.height(); ++y)
                if (pred(QColor(img.pixel(x, y)))) return true;
        return false;
    };
    const auto vermelho = [](const QColor &c) { return c.red() > 150 && c.green() < 100 && c.blue() < 100; };
    const auto escuro = [](const QColor &c) { return c.lightness() < 200; };
    QImage sem = desenhar();
    EXPECT_TRUE(temCor(sem, 0, 20, vermelho));                // the text starts at the cell's left
    aparencia.marcador = TMarcadorPreco::MaiorQueIdeal;
    QImage com = desenhar();
    EXPECT_FALSE(temCor(com, 0, 20, vermelho));               // the square holds the marker, not text
    EXPECT_TRUE(temCor(com, 0, 20, escuro));
    EXPECT_TRUE(temCor(com, 20, 60, vermelho));               // the value follows it
}

// The price filters of the retail book read its own loads: no IPI and the company's fixed
// expenses, where the wholesale takes the IPI and the row's own fixed expenses. Arroz in book A:
// real cost 200, ICMS 18, PIS 1,65, COFINS 7,6, company's fixed expenses 5, its own 2, IPI 10,
// ideal margin 20, current price 9.
TEST_F(PrecificacaoLivroTest, FiltrosDePrecoPelasCargasDoVarejo)
{
    ExecutarComando(QStringLiteral("update est set estaliqipi = 10 where estprocod = 96601 and estempparcod = 96601"));
    ExecutarComando(QStringLiteral("update preco set precopercdespfixa = 2 where precolpcod = 9661 and precoprocod = 96601"));
    struct Caso {
        const char *nome;
        TValorFiltroPreco campo;
        TFaixaValor faixa;
        const char *de, *ate;
        int varejo, atacado;   // rows of the pair found by the retail and by the wholesale selection
    };
    // retail ideal 200 / (1 - 52,25 %) = 418,8482; wholesale 200 / (1 - 59,25 %) = 490,7975
    // retail current margin 100 - (2 222,22 + 32,25) = -2 154,47; wholesale -2 161,47
    const Caso casos[] = {
        {"ideal do varejo", TValorFiltroPreco::PrecoIdeal, TFaixaValor::Entre, "418.8", "418.9", 1, 0},
        {"ideal do atacado", TValorFiltroPreco::PrecoIdeal, TFaixaValor::Entre, "490.79", "490.80", 0, 1},
        {"margem atual abaixo de -2155", TValorFiltroPreco::MargemAtual, TFaixaValor::MenorOuIgual, "-2155", "0", 0, 1},
        {"margem atual desde -2155", TValorFiltroPreco::MargemAtual, TFaixaValor::MaiorOuIgual, "-2155", "0", 1, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TFiltrosPrecificacao f;
        f.produtos = {96601};
        f.livros = {9661};
        f.campoFaixa = c.campo;
        f.faixa = c.faixa;
        f.faixaDe = Dec(c.de);
        f.faixaAte = Dec(c.ate);
        EXPECT_EQ(int(LerPrecosLivro(f).size()), c.varejo);
        EXPECT_EQ(int(LerPrecosPrecificacao(f, {96601}).size()), c.atacado);
    }
    // the comparison takes the same expressions: retail ideal above the current price
    TFiltrosPrecificacao f;
    f.produtos = {96601};
    f.livros = {9661};
    f.comparaA = TValorFiltroPreco::PrecoIdeal;
    f.comparaB = TValorFiltroPreco::PrecoAtual;
    f.operador = TOperadorComparacao::Maior;
    EXPECT_EQ(LerPrecosLivro(f).size(), 1u);
    f.operador = TOperadorComparacao::Menor;
    EXPECT_TRUE(LerPrecosLivro(f).empty());
}

// The simulation panel's payment columns: "Preço 1" to "Preço 8" before a calculation, then the
// calculation's titles, empty for a column without a plan of kind "P".
TEST_F(PrecificacaoLivroTest, SimulacaoTituloDasColunasDePagamento)
{
    for (const char *c : {"update plpg set plpgtipo = 'D' where plpgtipo = 'P'",
                          "insert into plpg (plpgcod, plpgdes, plpgcol, plpgpzmedio, plpgpercfin, plpgtipo) values "
                          "(96631, 'PLANO 30', 1, 30, 1.1, 'P') on conflict do nothing",
                          "update uve set uvedispven = 'S' where uvecod = 9660001"})
        ExecutarComando(QString::fromLatin1(c));
    TFormPrecificacaoLivro *j = selecionar(QStringLiteral("9661"));
    QTableWidget *sim = j->gbSimulacao->DBGridSim;
    const auto titulo = [sim](int c) { return sim->horizontalHeaderItem(c) ? sim->horizontalHeaderItem(c)->text() : QString(); };
    EXPECT_EQ(titulo(5), QStringLiteral("Preço 1"));
    EXPECT_EQ(titulo(12), QStringLiteral("Preço 8"));
    j->posicionar(linhaDe(j->Livro, 96601));
    j->bbSim->click();
    EXPECT_EQ(j->bbSim->text(), QStringLiteral("Fechar Simulação (F1)"));
    ASSERT_GE(sim->rowCount(), 1);
    EXPECT_EQ(titulo(2), QStringLiteral("Preço Base"));
    EXPECT_EQ(titulo(5), QStringLiteral("C1 - 30"));
    EXPECT_EQ(titulo(6), QString());
    EXPECT_EQ(titulo(12), QString());
    j->bbSim->click();
    EXPECT_EQ(j->bbSim->text(), QStringLiteral("Abrir Simulação (F1)"));
    delete j;
}

} // namespace
