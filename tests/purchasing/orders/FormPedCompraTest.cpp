// The purchase order window on a real database: the supplier's defaults, an item built in the
// item dialog from the suggestion, the save with its questions, the refusals that write
// nothing, the exclusion, two buyers on one order, and a reopened item with its own data.
#include "purchasing/orders/FormPedCompra.h"
#include "purchasing/orders/FormPedCompraIncluiPCI.h"
#include "purchasing/orders/RelatorioPedidoCompra.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "pricing/RotinasPreco.h"
#include "support/BancoTeste.h"
#include "support/DireitosTeste.h"
#include "support/JanelaTeste.h"
#include "support/RespondedorDialogos.h"
#include "support/Usuario.h"
#include "ValoresPedidoCompra.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QDialog>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

namespace {

// Company 9450, supplier 9460 (freight "C", lead time 10, charge type 9453, condition "30;60"),
// entry operation 9451, product 94501 bought in packages of 12, product 94502 blocked for
// purchase, product 94503 in packages of 6.
class FormPedCompraTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RegistrarRotinasPreco();
        RespondedorDialogos::instancia().limpar();
        for (const char *sql : {
                 "delete from pcpg where pcpgpcempparcod = 9450", "delete from pci where pcipcempparcod = 9450",
                 "delete from pc where pcempparcod = 9450", "delete from fpe where fpeempparcod = 9450",
                 "delete from est where estempparcod = 9450", "delete from uve where uveprocod between 94501 and 94503",
                 "delete from pro where procod between 94501 and 94503",
                 "insert into par (parcod, pardes) values (9450, 'EMPRESA PEDIDO'), (9460, 'FORNECEDOR JANELA'), (9470, 'COMPRADOR JANELA'), "
                 "(9471, 'OUTRO COMPRADOR') on conflict do nothing",
                 "insert into emp (empparcod) values (9450) on conflict do nothing",
                 "delete from fornrep where fornrep_forparcod = 9460", "delete from forn where forparcod = 9460",
                 "insert into forn (forparcod, fortforcod, fortf, forpze, fortccod, forcpg) values (9460, 'RE', 'C', 10, 9453, '30;60')",
                 "insert into tc (tccod, tcdes, tcdispcompra) values (9453, 'BOLETO COMPRA', 'S') on conflict (tccod) do update set tcdispcompra = 'S'",
                 "insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgdisp) values (9450, '30/60 COMPRA', '30;60', 'S') "
                 "on conflict (plpgcod) do update set plpgcondicao = '30;60', plpgdisp = 'S'",
                 "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod) values (9451, 'COMPRA JANELA', 'E', 'CO') "
                 "on conflict (opnfcod) do update set opnfnat = 'E', opnftopnfcod = 'CO'",
                 "insert into pro (procod, prodes, pronaocompra) values (94501, 'OLEO 900ML', 'N'), (94502, 'BLOQUEADO', 'S'), (94503, 'SABAO', 'N')",
                 "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvepesobruto, uvetipo) values "
                 "(94512, 94501, 'CAIXA 12', 'CX', 12, 1, 'P'), (94522, 94502, 'UNIDADE', 'UN', 1, 1, 'P'), (94532, 94503, 'FARDO 6', 'FD', 6, 2, 'P')",
                 "insert into est (estempparcod, estprocod, estqtde, estcustoreal, estcustocompra, estvlnfultentr, estdtultentr, estaprovcredicms) values "
                 "(9450, 94501, 20, 9, 10, 10, current_date - 10, 'S'), (9450, 94502, 0, 1, 1, 1, current_date - 10, 'S'), "
                 "(9450, 94503, 0, 3, 3, 3, current_date - 10, 'S')",
                 "insert into fpe (fpeempparcod, fpeforparcod, fpeprocod, fpemult, fpetipo, fpecodproforn) values "
                 "(9450, 9460, 94501, 12, 'P', 'OL-900'), (9450, 9460, 94502, 1, 'P', 'BL'), (9450, 9460, 94503, 6, 'P', 'SB')"})
            ExecutarComando(QString::fromUtf8(sql));
        EmpresaAtual = 9450;
        ParceiroUsuarioLogado = 9470;
        UsuarioLogado = QStringLiteral("pedcompra94");
        DarDireitos(UsuarioLogado, QStringLiteral("formpedcompra"), true, true, true);
    }
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
        RespondedorDialogos::instancia().limpar();
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
    }

    static TFormPedCompra *Janela()
    {
        auto *f = new TFormPedCompra;
        f->definirChaveMenu(QStringLiteral("formpedcompra"));
        f->show();
        return f;
    }
    static QString Texto(const QString &sql, const QVariant &args = QVariant()) { return ValorTexto(SelecionarValor(sql, args)); }
    static void Digitar(QLineEdit *e, const QString &texto)
    {
        e->setText(texto);
        e->setModified(true);
    }
    static void Linha(TFormPedCompraIncluiPCI *d, int linha, int campo, const QString &texto)
    {
        TFormPedCompraIncluiPCI::TPercValorEdits &l = d->Linhas[linha];
        QLineEdit *e = campo == 0 ? l.percentual : campo == 1 ? l.valorUnitario : l.valorEmbalagem;
        e->setText(texto);
        l.alterado = true;
        d->SairLinha(l, e);
    }
    // A new order of supplier 9460 with its defaults and the suggestion listed.
    static TFormPedCompra *NovoPedido()
    {
        TFormPedCompra *f = Janela();
        f->Novo();
        f->EditOpnfCod->setText(QStringLiteral("9451"));
        f->EditForCod->setText(QStringLiteral("9460"));
        f->SairFornecedor();
        f->PageControl->setCurrentIndex(TFormPedCompra::PgItensBusca);
        f->SelecionarSugestao();
        return f;
    }
    static int LinhaSugestao(TFormPedCompra *f, int produto)
    {
        for (int k = 0; k < f->Sugestao().size(); ++k)
            if (f->Sugestao()[k].value(QStringLiteral("est_pro_cod")).toInt() == produto) return k;
        return -1;
    }
    // The item dialog opened from the suggestion, given the package value and quantity.
    static void IncluirDaSugestao(TFormPedCompra *f, int produto, const QString &embalagem, const QString &qtde)
    {
        RespondedorDialogos::instancia().responderCom([embalagem, qtde](QWidget *w) {
            auto *d = qobject_cast<TFormPedCompraIncluiPCI *>(w);
            ASSERT_NE(d, nullptr);
            Digitar(d->EditVlEmbalagem, embalagem);
            d->SairValorEmbalagem();
            d->EditQtde->setText(qtde);
            d->QuantidadeDigitada();
            d->bbIncluirItem->click();
        });
        f->AdicionarProdutoSugestao(LinhaSugestao(f, produto));
    }
    static bool GravarRespondendo(TFormPedCompra *f, std::initializer_list<const char *> respostas)
    {
        for (const char *r : respostas) RespondedorDialogos::instancia().responder(QString::fromUtf8(r));
        return f->Gravar();
    }
};

TEST_F(FormPedCompraTest, CaminhoPrincipalDoFornecedorAoPedidoGravado)
{
    auto &r = RespondedorDialogos::instancia();
    TFormPedCompra *f = NovoPedido();
    // the supplier's defaults
    EXPECT_EQ(f->EditForDes->text(), QStringLiteral("FORNECEDOR JANELA"));
    EXPECT_EQ(f->ComboTipoFrete->currentText(), QStringLiteral("CIF"));
    EXPECT_EQ(f->EditDtProg->date(), f->DM->Lancamento.date().addDays(10));
    EXPECT_EQ(f->EditTcCod->text(), QStringLiteral("9453"));
    EXPECT_EQ(f->EditTcDes->text(), QStringLiteral("BOLETO COMPRA"));
    EXPECT_EQ(f->EditPlpgCod->text(), QStringLiteral("9450"));
    EXPECT_EQ(f->EditSta->text(), QStringLiteral("AA"));
    ASSERT_GE(LinhaSugestao(f, 94501), 0);

    // the item: package 120,00 of 12, freight 5 %, a discount of 0,5 a unit, IPI 10 %, ICMS
    // credit 12 % not taken
    r.responderCom([](QWidget *w) {
        auto *d = qobject_cast<TFormPedCompraIncluiPCI *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->EditProDes->text(), QStringLiteral("OLEO 900ML"));
        EXPECT_EQ(d->EditMult->text(), QStringLiteral("12"));
        EXPECT_EQ(d->EditCodForn->text(), QStringLiteral("OL-900"));
        Digitar(d->EditVlEmbalagem, QStringLiteral("120,00"));
        d->SairValorEmbalagem();
        EXPECT_EQ(d->EditVlUnitario->text(), QStringLiteral("10,0000"));
        Linha(d, 1, 0, QStringLiteral("5"));
        EXPECT_EQ(d->Linhas[1].valorEmbalagem->text(), QStringLiteral("6,0000"));
        EXPECT_EQ(d->Linhas[1].valorUnitario->text(), QStringLiteral("0,5000"));
        Linha(d, 5, 1, QStringLiteral("0,5"));
        EXPECT_EQ(d->Linhas[5].percentual->text(), QStringLiteral("5,00"));
        Linha(d, 2, 0, QStringLiteral("10"));
        Linha(d, 6, 0, QStringLiteral("12"));
        EXPECT_EQ(d->EditCustoCompraUn->text(), QStringLiteral("11,0000"));
        EXPECT_EQ(d->EditCustoContabilUn->text(), QStringLiteral("9,8000"));
        // the current real cost 9 against the new one
        EXPECT_EQ(d->EditCompContabilAtual->text(), QStringLiteral("9,0000"));
        EXPECT_EQ(d->EditCompContabilDif->text(), QStringLiteral("8,16"));
        d->CheckCredICMS->setChecked(false);
        EXPECT_FALSE(d->Linhas[6].percentual->isEnabled());
        EXPECT_EQ(d->EditCustoContabilUn->text(), QStringLiteral("11,0000"));
        EXPECT_EQ(d->EditCustoContabilEmb->text(), QStringLiteral("132,00"));
        d->EditQtde->setText(QStringLiteral("3"));
        d->QuantidadeDigitada();
        EXPECT_EQ(d->EditQtdeUnit->text(), QStringLiteral("36"));
        d->bbIncluirItem->click();
    });
    f->AdicionarProdutoSugestao(LinhaSugestao(f, 94501));
    EXPECT_EQ(f->ListaProdutos(), QStringLiteral("0, 94501"));
    EXPECT_EQ(f->GridItens->rowCount(), 1);
    EXPECT_EQ(f->EditValorProdutos->text(), QStringLiteral("360,00"));
    EXPECT_EQ(f->EditTotIPI->text(), QStringLiteral("36,00"));
    EXPECT_EQ(f->EditPesoTotal->text(), QStringLiteral("36,00"));
    EXPECT_EQ(f->Sugestao()[LinhaSugestao(f, 94501)].value(QStringLiteral("presente")).toString(), QStringLiteral("S"));
    // with an item the supplier and the operation are fixed
    EXPECT_FALSE(f->EditForCod->isEnabled());

    // no representative: the question, then the save's question
    EXPECT_TRUE(GravarRespondendo(f, {"Não", "Sim"}));
    EXPECT_TRUE(r.textos().at(r.textos().size() - 2).contains(QStringLiteral("O campo \"Representante\" não foi preenchido.")));
    const int codigo = f->DM->Pedido.codigo;
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(f->Estado(), TFormPedCompra::Consulta);
    EXPECT_EQ(Texto(QStringLiteral("select concat_ws(';', pcsta, pcforparcod, pctipofrete, pctccod, pcplpgcod, pcdtprog - pccadhorario::date, "
                                   "pcvltotal::numeric(15,2), pcvlfrete::numeric(15,2), pcvlipi::numeric(15,2), pcvldesc::numeric(15,2), "
                                   "pcvlicms::numeric(15,2)) from pc where pccod = :0"),
                    codigo),
              QStringLiteral("AA;9460;C;9453;9450;10;360.00;18.00;36.00;18.00;43.20"));
    // the nine sums are the items' components x quantity
    EXPECT_EQ(Texto(QStringLiteral("select (p.pcvlfrete = sum(i.pcivlfrete * i.pciqtde) and p.pcvlipi = sum(i.pcivlipi * i.pciqtde) "
                                   "and p.pcvldesc = sum(i.pcivldesc * i.pciqtde) and p.pcvlicms = sum(i.pcivlcredicms * i.pciqtde) "
                                   "and p.pcvltotal = sum(i.pcivl * i.pciqtde))::text from pc p join pci i on i.pcipccod = p.pccod "
                                   "where p.pccod = :0 group by p.pccod"),
                    codigo),
              QStringLiteral("true"));
    EXPECT_EQ(Texto(QStringLiteral("select concat_ws(';', pciqtde::int, pcimultentr::int, pcicustoreal::numeric(15,4), pciaprovcredicms) "
                                   "from pci where pcipccod = :0"),
                    codigo),
              QStringLiteral("3;12;11.0000;N"));
    // two instalments adding to value + IPI
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(pcpgcod || '=' || pcpgvl, ' ' order by pcpgcod) from pcpg where pcpgpccod = :0"), codigo),
              QStringLiteral("1=198.00 2=198.00"));
    EXPECT_EQ(Texto(QStringLiteral("select estqtdecompra::int from est where estempparcod = 9450 and estprocod = 94501")), QStringLiteral("36"));
    EXPECT_TRUE(f->tbImprimir->isEnabled());

    // the print key's default layout is the drawn order page
    EXPECT_EQ(Texto(QStringLiteral("select g.gerimprarquivo from gerimpr g join operacaogerimpr o on o.opgerimprcodigo = g.gerimpropgerimprcodigo "
                                   "where o.opgerimprsigla = 'PEDIDO_COMPRA' and g.gerimprpadrao = 'S'")),
              QStringLiteral("PedidoCompra"));
    const auto pagina = DocumentoPedidoCompra(codigo);
    ASSERT_TRUE(pagina);
    const QString texto = pagina->toPlainText();
    for (const QString &t : {QStringLiteral("Pedido de Compra %1").arg(codigo), QStringLiteral("FORNECEDOR JANELA"), QStringLiteral("OLEO 900ML"),
                             QStringLiteral("198,00"), QStringLiteral("360,00")})
        EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
    EXPECT_FALSE(DocumentoPedidoCompra(codigo + 1000));

    // the orders still to arrive of the product, alone on their page, and back
    f->MostrarPedidosChegar(94501);
    EXPECT_EQ(f->GridChegar->rowCount(), 1);
    EXPECT_EQ(f->GridChegar->item(0, 7)->text(), QStringLiteral("36"));
    EXPECT_TRUE(f->PageControl->isTabVisible(TFormPedCompra::PgPedidosChegar));
    EXPECT_FALSE(f->PageControl->isTabVisible(TFormPedCompra::PgCabecalho));
    f->FecharPedidosChegar();
    EXPECT_FALSE(f->PageControl->isTabVisible(TFormPedCompra::PgPedidosChegar));
    EXPECT_EQ(f->PageControl->currentIndex(), int(TFormPedCompra::PgItensBusca));
    f->close();
}

TEST_F(FormPedCompraTest, RecusasNaoGravamNada)
{
    auto &r = RespondedorDialogos::instancia();
    TFormPedCompra *f = NovoPedido();
    // no items: refused before any code is drawn
    const int sequencia = Contar(QStringLiteral("select last_value from pc_pccod_seq"));
    EXPECT_FALSE(GravarRespondendo(f, {"Não", "Sim", "OK"}));
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe os itens de pedido."))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select last_value from pc_pccod_seq")), sequencia);
    EXPECT_EQ(f->Estado(), TFormPedCompra::Insercao);

    // a product blocked for purchase is refused by the dialog, which stays open
    r.responderCom([&r](QWidget *w) {
        auto *d = qobject_cast<TFormPedCompraIncluiPCI *>(w);
        ASSERT_NE(d, nullptr);
        r.responder(QStringLiteral("OK"));
        EXPECT_FALSE(d->Incluir());
        EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Produto bloqueado para compra.")));
        EXPECT_TRUE(d->isVisible());
        d->bbCancelar->click();
    });
    f->AdicionarProdutoSugestao(LinhaSugestao(f, 94502));
    EXPECT_EQ(f->ListaProdutos(), QStringLiteral("0"));

    // an instalment due today; one due tomorrow is taken
    IncluirDaSugestao(f, 94501, QStringLiteral("120,00"), QStringLiteral("1"));
    f->PageControl->setCurrentIndex(TFormPedCompra::PgPagamento);
    ASSERT_EQ(f->GridParcelas->rowCount(), 2);
    const struct {
        int dias;
        const char *mensagem;
    } parcelas[] = {{0, "A data de vencimento da parcela deve ser posterior à data de hoje."}, {1, nullptr}};
    for (const auto &c : parcelas) {
        f->EditParcela->setText(QStringLiteral("3"));
        f->EditParcTcCod->setText(QStringLiteral("9453"));
        f->EditParcValor->setText(QStringLiteral("10,00"));
        f->EditParcVenc->setText(QDate::currentDate().addDays(c.dias).toString(QStringLiteral("dd/MM/yyyy")));
        if (c.mensagem) r.responder(QStringLiteral("OK"));
        EXPECT_EQ(f->GravarParcelaDigitada(), c.mensagem == nullptr);
        if (c.mensagem) { EXPECT_TRUE(r.ultimoTexto().endsWith(QString::fromUtf8(c.mensagem))); }
    }
    EXPECT_EQ(f->GridParcelas->rowCount(), 3);
    // Enter in the due date writes the instalment too
    f->EditParcela->setText(QStringLiteral("4"));
    f->EditParcTcCod->setText(QStringLiteral("9453"));
    f->EditParcValor->setText(QStringLiteral("5,00"));
    f->EditParcVenc->setText(QDate::currentDate().addDays(2).toString(QStringLiteral("dd/MM/yyyy")));
    f->EditParcVenc->setFocus();
    QTest::keyClick(f->EditParcVenc, Qt::Key_Return);
    EXPECT_EQ(f->GridParcelas->rowCount(), 4);
    f->DM->ExcluirParcela(4);
    // the sum 130,00 differs from 120,00: the question; No stops with no other message
    const int dialogos = int(r.textos().size());
    EXPECT_FALSE(GravarRespondendo(f, {"Não", "Sim", "Não"}));
    EXPECT_EQ(int(r.textos().size()), dialogos + 3);
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Deseja que o sistema recalcule automaticamente?")));
    EXPECT_EQ(f->Estado(), TFormPedCompra::Insercao);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pc where pcempparcod = 9450")), 0);
    // the same amount at two decimals asks nothing
    f->DM->Pedido.parcelas = {{1, 9453, D("60.004"), QDate::currentDate().addDays(30)}, {2, 9453, D("60"), QDate::currentDate().addDays(60)}};
    EXPECT_TRUE(GravarRespondendo(f, {"Não", "Sim"}));
    f->close();
}

TEST_F(FormPedCompraTest, ExclusaoEDoisCompradores)
{
    auto &r = RespondedorDialogos::instancia();
    TFormPedCompra *f = NovoPedido();
    IncluirDaSugestao(f, 94501, QStringLiteral("120,00"), QStringLiteral("2"));
    ASSERT_TRUE(GravarRespondendo(f, {"Não", "Sim"}));
    const int codigo = f->DM->Pedido.codigo;
    f->close();

    // two windows change the same order: the second save is refused and writes nothing
    TFormPedCompra *a = Janela();
    TFormPedCompra *b = Janela();
    // the first found through "&Buscar" (open orders of the company)
    r.responderCom([](QWidget *d) {
        auto *grade = d->findChild<QTableView *>();
        ASSERT_NE(grade, nullptr);
        ASSERT_EQ(grade->model()->rowCount(), 1);
        grade->setCurrentIndex(grade->model()->index(0, 0));
        QTest::keyClick(grade, Qt::Key_Return);
        if (auto *dialogo = qobject_cast<QDialog *>(d); dialogo && dialogo->isVisible()) dialogo->accept();
    });
    a->Buscar();
    ASSERT_EQ(a->DM->Pedido.codigo, codigo) << r.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(a->EditForDes->text(), QStringLiteral("FORNECEDOR JANELA"));
    EXPECT_TRUE(a->tbAlterar->isEnabled());
    b->CarregarPedido(codigo);
    a->Alterar();
    b->Alterar();
    a->DM->Pedido.itens[0].calculo.quantidade = 5;
    b->DM->Pedido.itens[0].calculo.quantidade = 9;
    ParceiroUsuarioLogado = 9471;
    EXPECT_TRUE(GravarRespondendo(a, {"Não", "Sim", "Sim"}));
    ParceiroUsuarioLogado = 9470;
    EXPECT_FALSE(GravarRespondendo(b, {"Não", "Sim", "Sim", "OK"}));
    EXPECT_EQ(r.ultimoTexto().section(QStringLiteral("\n"), -1),
              QStringLiteral("Gravação Cancelada! O pedido %1 foi alterado por OUTRO COMPRADOR depois de aberto nesta tela.").arg(codigo));
    EXPECT_EQ(Texto(QStringLiteral("select pciqtde::int from pci where pcipccod = :0"), codigo), QStringLiteral("5"));
    EXPECT_EQ(Texto(QStringLiteral("select estqtdecompra::int from est where estempparcod = 9450 and estprocod = 94501")), QStringLiteral("60"));
    // the refused change is still on screen: closing asks to save it, "Não" drops it
    r.responder(QStringLiteral("Não"));
    b->close();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Deseja salvar alterações antes de sair?")));

    // exclusion: "EX", its note, the quantity on order back to 0
    r.responder(QStringLiteral("Sim"));
    EXPECT_TRUE(a->Excluir());
    EXPECT_EQ(Texto(QStringLiteral("select concat_ws(';', pcsta, pcobs) from pc where pccod = :0"), codigo),
              QStringLiteral("EX;Pedido Excluido na tela de Pedido de compra."));
    EXPECT_EQ(Texto(QStringLiteral("select estqtdecompra::int from est where estempparcod = 9450 and estprocod = 94501")), QStringLiteral("0"));
    EXPECT_FALSE(a->tbExcluir->isEnabled());
    a->close();

    // an order invoiced by another connection meanwhile is not excluded
    TFormPedCompra *g = NovoPedido();
    IncluirDaSugestao(g, 94501, QStringLiteral("120,00"), QStringLiteral("1"));
    ASSERT_TRUE(GravarRespondendo(g, {"Não", "Sim"}));
    {
        auto outra = BancoTeste::novaConexao(QStringLiteral("outra_estacao"));
        TConsulta q(QStringLiteral("update pc set pcsta = 'FT' where pccod = :0"), outra.get());
        q.definirParametros(g->DM->Pedido.codigo);
        q.executar();
    }
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(g->Excluir());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Exclusão Cancelada! Este pedido não mais está disponível para exclusão.")));
    EXPECT_EQ(Texto(QStringLiteral("select pcsta from pc where pccod = :0"), g->DM->Pedido.codigo), QStringLiteral("FT"));
    g->close();
}

TEST_F(FormPedCompraTest, ItemReabertoTrazOsDadosDoProprioProduto)
{
    auto &r = RespondedorDialogos::instancia();
    TFormPedCompra *f = NovoPedido();
    IncluirDaSugestao(f, 94501, QStringLiteral("120,00"), QStringLiteral("1"));
    IncluirDaSugestao(f, 94503, QStringLiteral("18,00"), QStringLiteral("2"));
    ASSERT_EQ(f->GridItens->rowCount(), 2);
    // the first item reopened after the second was typed: its own product's costs
    r.responder(QStringLiteral("Alterar"));
    r.responderCom([](QWidget *w) {
        auto *d = qobject_cast<TFormPedCompraIncluiPCI *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->EditProDes->text(), QStringLiteral("OLEO 900ML"));
        EXPECT_EQ(d->EditCompContabilAtual->text(), QStringLiteral("9,0000"));
        EXPECT_EQ(d->EditCodForn->text(), QStringLiteral("OL-900"));
        EXPECT_EQ(d->EditVlEmbalagem->text(), QStringLiteral("120,00"));
        d->EditQtde->setText(QStringLiteral("4"));
        d->QuantidadeDigitada();
        d->bbIncluirItem->click();
    });
    f->EditarItemPedido(0);
    // changed, counted once
    EXPECT_EQ(f->GridItens->rowCount(), 2);
    EXPECT_EQ(f->EditValorProdutos->text(), QStringLiteral("516,00"));
    // deleting the last items frees supplier and operation again
    for (int k = 0; k < 2; ++k) {
        r.responder(QStringLiteral("Excluir"));
        r.responder(QStringLiteral("Sim"));
        f->EditarItemPedido(0);
    }
    EXPECT_EQ(f->GridItens->rowCount(), 0);
    EXPECT_TRUE(f->EditForCod->isEnabled());
    EXPECT_EQ(f->ListaProdutos(), QStringLiteral("0"));
    r.responder(QStringLiteral("Sim"));
    f->Desistir();
    EXPECT_EQ(f->Estado(), TFormPedCompra::Consulta);
    f->close();
}

// Alt+G or a click on "&Gravar" leaves the focus in the code edit being typed: its exit has not
// run, so the save itself checks that code as the edit's lookup defines it, before any question.
TEST_F(FormPedCompraTest, GravarConfereOCodigoEmEdicao)
{
    for (const char *sql : {"delete from fornrep where fornrep_forparcod in (9460, 9462)",
                            "insert into par (parcod, pardes) values (9462, 'TRANSPORTADOR'), (9472, 'REPRESENTANTE DELE'), "
                            "(9473, 'REPRESENTANTE DE OUTRO') on conflict do nothing",
                            "delete from forn where forparcod = 9462",
                            "insert into forn (forparcod, fortforcod) values (9462, 'TR')",
                            "insert into rep (repparcod) values (9472), (9473) on conflict do nothing",
                            "insert into fornrep (fornrep_forparcod, fornrep_repparcod) values (9460, 9472), (9462, 9473)",
                            "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod) values (9452, 'VENDA JANELA', 'S', 'VE') "
                            "on conflict (opnfcod) do update set opnfnat = 'S'",
                            "insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgdisp) values (9451, 'FORA DE USO', '30', 'N') "
                            "on conflict (plpgcod) do update set plpgdisp = 'N'",
                            "insert into tc (tccod, tcdes, tcdispcompra) values (9454, 'SO VENDA', 'N') "
                            "on conflict (tccod) do update set tcdispcompra = 'N'"})
        ExecutarComando(QString::fromUtf8(sql));
    auto &r = RespondedorDialogos::instancia();
    TFormPedCompra *f = NovoPedido();
    AtivarJanela(f);
    const struct {
        const char *caso;
        QLineEdit *TFormPedCompra::*edit;
        const char *codigo, *rotulo;
    } casos[] = {
        {"fornecedor inexistente", &TFormPedCompra::EditForCod, "9999991", "Fornecedor"},
        {"fornecedor de outro tipo", &TFormPedCompra::EditForCod, "9462", "Fornecedor"},
        {"operacao inexistente", &TFormPedCompra::EditOpnfCod, "9999991", "Operação"},
        {"operacao de saida", &TFormPedCompra::EditOpnfCod, "9452", "Operação"},
        {"plano inexistente", &TFormPedCompra::EditPlpgCod, "9999991", "Plano"},
        {"plano indisponivel", &TFormPedCompra::EditPlpgCod, "9451", "Plano"},
        {"cobranca inexistente", &TFormPedCompra::EditTcCod, "9999991", "Cobrança"},
        {"cobranca so de venda", &TFormPedCompra::EditTcCod, "9454", "Cobrança"},
        {"representante inexistente", &TFormPedCompra::EditRepCod, "9999991", "Representante"},
        {"representante de outro fornecedor", &TFormPedCompra::EditRepCod, "9473", "Representante"},
    };
    const int sequencia = Contar(QStringLiteral("select last_value from pc_pccod_seq"));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        QLineEdit *e = f->*c.edit;
        // the header as the supplier's defaults left it
        f->EditForCod->setText(QStringLiteral("9460"));
        f->EditOpnfCod->setText(QStringLiteral("9451"));
        f->EditPlpgCod->setText(QStringLiteral("9450"));
        f->EditTcCod->setText(QStringLiteral("9453"));
        f->EditRepCod->clear();
        f->PageControl->setCurrentIndex(TFormPedCompra::PgCabecalho);
        // the window the message left is active again
        if (!f->isActiveWindow()) AtivarJanela(f);
        // (leaving the supplier's edit sends the focus on to the freight type)
        e->setFocus(Qt::TabFocusReason);
        if (QApplication::focusWidget() != e) e->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), e);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, QString::fromLatin1(c.codigo));
        const int dialogos = int(r.textos().size());
        r.responder(QStringLiteral("OK"));
        QTest::mouseClick(f->tbGravar, Qt::LeftButton);
        ASSERT_EQ(int(r.textos().size()), dialogos + 1) << r.textos().join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Código \"%1\" inexistente!").arg(QString::fromUtf8(c.rotulo))))
            << r.ultimoTexto().toStdString();
        EXPECT_EQ(f->Estado(), TFormPedCompra::Insercao);
        EXPECT_EQ(f->PageControl->currentIndex(), int(TFormPedCompra::PgCabecalho));
        EXPECT_EQ(f->focusWidget(), e);
        e->clear();
    }
    EXPECT_EQ(Contar(QStringLiteral("select last_value from pc_pccod_seq")), sequencia);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pc where pcempparcod = 9450")), 0);
    // the supplier's own representative passes the check: the save goes on to its question
    if (!f->isActiveWindow()) AtivarJanela(f);
    f->EditRepCod->setFocus(Qt::TabFocusReason);
    if (QApplication::focusWidget() != f->EditRepCod) f->EditRepCod->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f->EditRepCod, QStringLiteral("9472"));
    r.responder(QStringLiteral("Não"));
    QTest::mouseClick(f->tbGravar, Qt::LeftButton);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Tem certeza que deseja gravar esse Pedido de Compra?"))) << r.ultimoTexto().toStdString();
    r.responder(QStringLiteral("Sim"));
    f->Desistir();
    f->close();
}

// A new order typed by the user and left: Esc asks to give it up, Sair asks to save it; "Não"
// leaves the order tables as they were, "Cancelar" keeps the window with the typing.
TEST_F(FormPedCompraTest, EscESairComPedidoDigitadoPerguntam)
{
    struct Caso {
        const char *aoSair;
        bool fecha;
    };
    const QString contagem = QStringLiteral("select (select count(*) from pc where pcempparcod = 9450) || '/' || "
                                            "(select count(*) from pci where pcipcempparcod = 9450) || '/' || "
                                            "(select count(*) from pcpg where pcpgpcempparcod = 9450)");
    const QString antes = Texto(contagem);
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    for (const Caso &c : {Caso{"Não", true}, Caso{"Cancelar", false}}) {
        SCOPED_TRACE(c.aoSair);
        r.limpar();
        QPointer<TFormPedCompra> f = Janela();
        Usuario u(f);
        u.atalho(u'N');
        ASSERT_EQ(f->Estado(), TFormPedCompra::Insercao);
        u.preencher(QStringLiteral("EditForCod"), QStringLiteral("9460"));
        u.tab();
        // Esc: the question, and "Não" keeps the order being typed
        r.responder(QStringLiteral("Não"));
        u.esc();
        EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Deseja realmente desistir da operação?"))) << u.dialogos().toStdString();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Estado(), TFormPedCompra::Insercao);
        EXPECT_EQ(f->EditForCod->text(), QStringLiteral("9460"));
        r.responder(QString::fromUtf8(c.aoSair));
        u.clicar(QStringLiteral("Sair"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Deseja salvar alterações antes de sair?"))) << u.dialogos().toStdString();
        EXPECT_EQ(!f, c.fecha);
        EXPECT_EQ(Texto(contagem), antes);
        if (!f) continue;
        EXPECT_EQ(f->EditForCod->text(), QStringLiteral("9460"));
        // Esc, "Sim": the order is given up and the window closes with no question
        r.responder(QStringLiteral("Sim"));
        u.esc();
        EXPECT_EQ(f->Estado(), TFormPedCompra::Consulta);
        u.clicar(QStringLiteral("Sair"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(f);
        EXPECT_EQ(Texto(contagem), antes);
    }
}

} // namespace

namespace {

// "Pedido" shows the order on screen, it takes no typing (an order is opened by "&Buscar"):
// clicking it and typing leaves it empty, and it has the read-only look. Alt+B lists the
// orders' values with their two decimals.
TEST_F(FormPedCompraTest, CampoPedidoSoMostraEBuscaListaValoresComCentavos)
{
    ExecutarComando(QStringLiteral("insert into pc (pccod, pcempparcod, pcsta, pcforparcod, pcopnfcod, pcvltotal, pccadhorario) values "
                                   "(94590, 9450, 'AA', 9460, 9451, 1234.5, now()), (94591, 9450, 'AA', 9460, 9451, 300, now())"));
    TFormPedCompra *f = Janela();
    AtivarJanela(f);
    EXPECT_EQ(f->EditPcCod->palette().color(QPalette::Base), f->EditPcCod->palette().color(QPalette::Button));
    QTest::mouseClick(f->EditPcCod, Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : f, QStringLiteral("3"));
    EXPECT_NE(QApplication::focusWidget(), f->EditPcCod);
    EXPECT_TRUE(f->EditPcCod->text().isEmpty());

    QStringList valores;
    RespondedorDialogos::instancia().responderCom([&valores](QWidget *d) {
        auto *grade = d->findChild<QTableView *>();
        ASSERT_NE(grade, nullptr);
        int coluna = -1;
        for (int c = 0; c < grade->model()->columnCount(); ++c)
            if (grade->model()->headerData(c, Qt::Horizontal).toString() == QLatin1String("Valor")) coluna = c;
        ASSERT_GE(coluna, 0);
        for (int i = 0; i < grade->model()->rowCount(); ++i) valores << grade->model()->index(i, coluna).data().toString();
        grade->setCurrentIndex(grade->model()->index(0, 0));
        QTest::keyClick(grade, Qt::Key_Return);
    });
    QTest::keyClick(f, Qt::Key_B, Qt::AltModifier);
    QTest::qWait(250);   // a button's shortcut clicks it animated, a moment later
    EXPECT_EQ(valores, (QStringList{QStringLiteral("300,00"), QStringLiteral("1.234,50")}));
    EXPECT_EQ(f->DM->Pedido.codigo, 94591);
    EXPECT_EQ(f->EditPcCod->text().toInt(), 94591);
    f->close();
}

} // namespace

namespace {

// At the size the window opens with on the laptop screen, the "Cabecalho" tab shows whole: no
// scroll bar, and every total of the "Totais" group inside the visible area.
TEST_F(FormPedCompraTest, CabecalhoCabeInteiroAoAbrir)
{
    QPointer<TFormPedCompra> f = Janela();
    AtivarJanela(f);
    QCoreApplication::processEvents();
    ASSERT_EQ(f->PageControl->currentIndex(), 0);
    auto *area = qobject_cast<QScrollArea *>(f->PageControl->currentWidget());
    ASSERT_TRUE(area);
    EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << f->width() << "x" << f->height();
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << f->width() << "x" << f->height();
    const QRect visivel = area->viewport()->rect();
    for (QLineEdit *e : {f->EditTotFrete, f->EditTotIPI, f->EditTotST, f->EditTotOutras, f->EditTotICMS, f->EditTotPisCofins,
                         f->EditTotDesc, f->EditTotDespForn}) {
        SCOPED_TRACE(e->objectName().toStdString());
        const QRect r(e->mapTo(area->viewport(), QPoint(0, 0)), e->size());
        EXPECT_TRUE(visivel.contains(r)) << r.y() << "+" << r.height() << " in " << visivel.height();
    }
    const QScreen *tela = f->screen();
    ASSERT_TRUE(tela);
    EXPECT_TRUE(tela->availableGeometry().contains(f->frameGeometry())) << f->width() << "x" << f->height();
    f->close();
}

} // namespace
