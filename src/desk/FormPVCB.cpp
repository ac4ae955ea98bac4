#include "desk/FormPVCB.h"

#include "framework/business/EdicaoUsuario.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/crud/EventosForm.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/ConfirmacaoSaida.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GradeAutoEdicao.h"
#include "framework/input/HabilitacaoControles.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/output/FormEscolheImpr.h"
#include "framework/output/FormImpressoras.h"
#include "framework/search/BuscarCodigoDigitado.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/session/ItemMenuAtual.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "desk/FormPVCBBusca.h"
#include "desk/ImportacaoCesta.h"
#include "desk/MapaCesta.h"
#include "desk/ReservaCesta.h"
#include "sales/orders/AnaliseCliente.h"
#include "sales/orders/ClientePedido.h"
#include "sales/orders/FormExc.h"
#include "sales/orders/FormExt.h"
#include "sales/orders/GradeConsultaPedido.h"
#include "sales/orders/ImpressaoPedidoTexto.h"
#include "sales/orders/RegrasPrazoCredito.h"
#include "sales/orders/RelatorioPV.h"
#include "sales/invoicing/MontagemJanelaPedido.h"
#include "shell/DespachoRotinas.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QButtonGroup>
#include <QResizeEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QTableWidget *gradeCB(const char *nome, const QStringList &titulos, QWidget *pai)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->hide();
    return g;
}

void linhaGradeCB(QTableWidget *g, int r, const QStringList &valores)
{
    for (int c = 0; c < valores.size() && c < g->columnCount(); ++c) g->setItem(r, c, new QTableWidgetItem(valores[c]));
}

QString dinheiroCB(const Decimal &v) { return FormatarNumero(QStringLiteral("#,##0.00"), v); }
QString doisCB(const Decimal &v) { return FormatarNumero(QStringLiteral("#0.00"), v); }
Decimal numeroCB(const QLineEdit *e) { return e->text().trimmed().isEmpty() ? Decimal() : TextoParaValor(e->text()); }

const QString kCaptionRCA = QStringLiteral("R.C.A.");
// the hidden invoice code of the purchase history
constexpr int kColunaCodigoNotaCB = 11;
// the charge types offered: for sale, and a bank slip only with the company's bank-slip
// configuration (the company is the third mark)
const QString kCondicaoCobrancaCB = QStringLiteral(" and tccom = 'S' and case when tctdoc = 'BO' then (select tbebolcod from tbe where tbetccod = tccod and tbeempparcod = :2 "
                                                   "limit 1) > 0 else true end ");
const QString kDescricaoOperacaoCB = QStringLiteral("Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254))");

} // namespace

TFormPVCB::TFormPVCB(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormPVCB"));
    setWindowTitle(QStringLiteral("Pedido de Venda Cesta Básica"));
    setAttribute(Qt::WA_DeleteOnClose);
    definirKeyPreview(true);
    resize(1024, 690);
    auto *layout = new QVBoxLayout(corpo());
    MontarBarraPedido(layout, corpo(),
                      {{&tbNovo, "tbNovo", QStringLiteral("&Novo")},
                       {&tbAlterar, "tbAlterar", QStringLiteral("&Alterar")},
                       {&tbGravar, "tbGravar", QStringLiteral("&Gravar")},
                       {&tbExcluir, "tbExcluir", QStringLiteral("&Excluir")},
                       {&tbImportarOP, "tbImportarOP", QStringLiteral("Importar Proposta")},
                       {&tbBuscar, "tbBuscar", QStringLiteral("&Buscar")},
                       {&tbImprimir, "tbImprimir", QStringLiteral("&Impr.&Pedido")},
                       {&tbMapear, "tbMapear", QStringLiteral("Impr.&Mapa")},
                       {&tbReservar, "tbReservar", QStringLiteral("Reservar")},
                       {&tbAjuda, "tbAjuda", QStringLiteral("A&juda")},
                       {&tbSair, "tbSair", QStringLiteral("&Sair")}});
    LabelVersao = new QLabel(QStringLiteral("PEDIDO DE VENDA CESTA BÁSICA [v16.10.25.01]"), corpo());
    LabelVersao->setObjectName(QStringLiteral("LabelVersao"));
    layout->addWidget(LabelVersao);

    // the summary box
    auto *resumo = new QHBoxLayout;
    EditResumoCli = EdicaoPedido("EditResumoCli", corpo(), 80, true);
    EditResumoCliDes = EdicaoPedido("EditResumoCliDes", corpo(), 0, true);
    EditLivro = EdicaoPedido("EditLivro", corpo(), 60, true);
    EditLivroDes = EdicaoPedido("EditLivroDes", corpo(), 0, true);
    EditOP = EdicaoPedido("EditOP", corpo(), 70, true);
    EditProposta = EdicaoPedido("EditProposta", corpo(), 70, true);
    AdicionarRotulados(resumo, corpo(),
                       {{QStringLiteral("Cliente"), EditResumoCli}, {QString(), EditResumoCliDes}, {QStringLiteral("Livro"), EditLivro},
                        {QString(), EditLivroDes}, {QStringLiteral("OP"), EditOP}, {QStringLiteral("Proposta"), EditProposta}});
    layout->addLayout(resumo);

    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);

    // "Pedido"
    auto *aba = new QWidget(PageControl1);
    auto *lp = new QVBoxLayout(aba);
    PanelCodigo = new QLabel(aba);
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    lp->addWidget(PanelCodigo);
    auto *g = new QGridLayout;
    DBEdit1 = EdicaoPedido("DBEdit1", aba, 90);
    EditRCADes = EdicaoPedido("EditRCADes", aba, 0, true);
    bbRCA = BotaoListaPedido("bbRCA", aba);
    DBEdit4 = EdicaoPedido("DBEdit4", aba, 90);
    EditCliDes = EdicaoPedido("EditCliDes", aba, 0, true);
    bbCli = BotaoListaPedido("bbCli", aba);
    sbCli = BotaoListaPedido("sbCli", aba, QStringLiteral("+"));
    DBEdit7 = EdicaoPedido("DBEdit7", aba, 90);
    EditCPDes = EdicaoPedido("EditCPDes", aba, 0, true);
    bbPP = BotaoListaPedido("bbPP", aba);
    DBEdit6 = EdicaoPedido("DBEdit6", aba, 90);
    EditTCDes = EdicaoPedido("EditTCDes", aba, 0, true);
    bbTC = BotaoListaPedido("bbTC", aba);
    DBEdit8 = EdicaoPedido("DBEdit8", aba, 90);
    EditOPNFDes = EdicaoPedido("EditOPNFDes", aba, 0, true);
    bbOPNF = BotaoListaPedido("bbOPNF", aba);
    int l = 0;
    for (const auto &[rotulo, codigo, lista, extra, descricao] :
         {std::tuple<QString, QLineEdit *, QToolButton *, QToolButton *, QLineEdit *>{kCaptionRCA, DBEdit1, bbRCA, nullptr, EditRCADes},
          {QStringLiteral("Cliente"), DBEdit4, bbCli, sbCli, EditCliDes},
          {QStringLiteral("Plano de Pagamento"), DBEdit7, bbPP, nullptr, EditCPDes},
          {QStringLiteral("Tipo de Cobrança"), DBEdit6, bbTC, nullptr, EditTCDes},
          {QStringLiteral("Operação da Nota Fiscal"), DBEdit8, bbOPNF, nullptr, EditOPNFDes}}) {
        g->addWidget(new QLabel(rotulo, aba), l, 0);
        g->addWidget(codigo, l, 1);
        g->addWidget(lista, l, 2);
        if (extra) g->addWidget(extra, l, 3);
        g->addWidget(descricao, l, 4, 1, 3);
        ++l;
    }
    EditCNPJCPFDes = EdicaoPedido("EditCNPJCPFDes", aba, 0, true);
    EditFantDes = EdicaoPedido("EditFantDes", aba, 0, true);
    EditLimDes = EdicaoPedido("EditLimDes", aba, 0, true);
    EditLimDispDes = EdicaoPedido("EditLimDispDes", aba, 0, true);
    DBEdit21 = EdicaoPedido("DBEdit21", aba, 40, true);
    DBEdit3 = EdicaoPedido("DBEdit3", aba, 140, true);
    DBEditProgramado = EdicaoPedido("DBEditProgramado", aba, 100);
    DBEditProgramado->setInputMask(QStringLiteral("99/99/9999"));
    DBEditPedCli = EdicaoPedido("DBEditPedCli", aba, 120);
    {
        auto *dados = new QHBoxLayout;
        AdicionarRotulados(dados, aba,
                           {{QStringLiteral("C.N.P.J./C.P.F."), EditCNPJCPFDes},
                            {QStringLiteral("Nome Fantasia"), EditFantDes},
                            {QStringLiteral("Limite"), EditLimDes},
                            {QStringLiteral("Limite Disponível"), EditLimDispDes}},
                           1);
        g->addLayout(dados, l++, 0, 1, 7);
        auto *outros = new QHBoxLayout;
        AdicionarRotulados(outros, aba,
                           {{QStringLiteral("Sta"), DBEdit21},
                            {QStringLiteral("Data do Pedido"), DBEdit3},
                            {QStringLiteral("Programado P/"), DBEditProgramado},
                            {QStringLiteral("Ped.Cliente"), DBEditPedCli}});
        DBCheckBox74 = new QCheckBox(QStringLiteral("Bloqueado"), aba);
        DBCheckBox74->setObjectName(QStringLiteral("DBCheckBox74"));
        outros->addWidget(DBCheckBox74);
        outros->addStretch();
        g->addLayout(outros, l++, 0, 1, 7);
    }
    lp->addLayout(g);
    auto *grupos = new QHBoxLayout;
    auto *tipo = new QGroupBox(QStringLiteral("Tipo Pedido"), aba);
    auto *lt = new QHBoxLayout(tipo);
    const auto radio = [](QWidget *pai, QBoxLayout *lay, const char *nome, const QString &texto) {
        auto *r = new QRadioButton(texto, pai);
        r->setObjectName(QString::fromLatin1(nome));
        lay->addWidget(r);
        return r;
    };
    rbOrcamento = radio(tipo, lt, "rbOrcamento", QStringLiteral("Orçamento"));
    rbVenda = radio(tipo, lt, "rbVenda", QStringLiteral("Venda"));
    rbSeparando = radio(tipo, lt, "rbSeparando", QStringLiteral("Separando"));
    rbNoCaixa = radio(tipo, lt, "rbNoCaixa", QStringLiteral("No caixa"));
    auto *frete = new QGroupBox(QStringLiteral("Tipo de Frete"), aba);
    auto *lf = new QHBoxLayout(frete);
    rbEmitente = radio(frete, lf, "rbEmitente", QStringLiteral("Emitente"));
    rbDestinatario = radio(frete, lf, "rbDestinatario", QStringLiteral("Destinatário"));
    rbTerceiros = radio(frete, lf, "rbTerceiros", QStringLiteral("Terceiros"));
    rbSemFrete = radio(frete, lf, "rbSemFrete", QStringLiteral("Sem Frete"));
    for (QRadioButton *r : {rbEmitente, rbDestinatario, rbTerceiros, rbSemFrete}) r->setAutoExclusive(false);
    grupos->addWidget(tipo);
    grupos->addWidget(frete);
    lp->addLayout(grupos);
    PanelMemos = new QWidget(aba);
    PanelMemos->setAutoFillBackground(true);
    auto *lm = new QVBoxLayout(PanelMemos);
    PageControl2 = new QTabWidget(PanelMemos);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    MemoObsNF = new QPlainTextEdit(PageControl2);
    MemoObsNF->setObjectName(QStringLiteral("MemoObsNF"));
    MemoObsPed = new QPlainTextEdit(PageControl2);
    MemoObsPed->setObjectName(QStringLiteral("MemoObsPed"));
    MemoObsMap = new QPlainTextEdit(PageControl2);
    MemoObsMap->setObjectName(QStringLiteral("MemoObsMap"));
    PageControl2->addTab(MemoObsNF, QStringLiteral("Observação da Nota Fiscal"));
    PageControl2->addTab(MemoObsPed, QStringLiteral("Observação do Pedido"));
    PageControl2->addTab(MemoObsMap, QStringLiteral("Observação do Mapeamento"));
    lm->addWidget(PageControl2);
    lp->addWidget(PanelMemos, 1);
    PageControl1->addTab(aba, QStringLiteral("Pedido"));

    // "Itens do Pedido"
    auto *itens = new QWidget(PageControl1);
    auto *li = new QVBoxLayout(itens);
    auto *grupo = new QGroupBox(itens);
    grupo->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1 = grupo;
    auto *ge = new QGridLayout(grupo);
    EditProCod = EdicaoPedido("EditProCod", grupo, 110);
    bbPro = BotaoListaPedido("bbPro", grupo, QStringLiteral("Pro."));
    bbseta = BotaoListaPedido("bbseta", grupo, QStringLiteral("v"));
    EditProDes = EdicaoPedido("EditProDes", grupo, 0, true);
    EditUVECod = EdicaoPedido("EditUVECod", grupo, 60, true);
    EditUVECod->hide();
    EditEmbDes = EdicaoPedido("EditEmbDes", grupo, 0, true);
    EditUn = EdicaoPedido("EditUn", grupo, 40, true);
    EditMaster = EdicaoPedido("EditMaster", grupo, 50, true);
    EditAppSigla = EdicaoPedido("EditAppSigla", grupo, 40, true);
    EditVlProduto = EdicaoPedido("EditVlProduto", grupo, 90, true);
    EditPercDescAplicado = EdicaoPedido("EditPercDescAplicado", grupo, 70);
    EditVlVenda = EdicaoPedido("EditVlVenda", grupo, 90);
    EditVlUnit = EdicaoPedido("EditVlUnit", grupo, 90, true);
    EditEstoque = EdicaoPedido("EditEstoque", grupo, 80, true);
    EditQtde = EdicaoPedido("EditQtde", grupo, 80);
    EditPercDesc = EdicaoPedido("EditPercDesc", grupo, 60, true);
    EditPercAum = EdicaoPedido("EditPercAum", grupo, 60, true);
    bbOrigemPreco = BotaoListaPedido("bbOrigemPreco", grupo, QStringLiteral("?"));
    sbCesta = BotaoListaPedido("sbCesta", grupo, QStringLiteral("Incluir Cesta"));
    ge->addWidget(new QLabel(QStringLiteral("Produto"), grupo), 0, 0);
    ge->addWidget(EditProCod, 0, 1);
    ge->addWidget(bbPro, 0, 2);
    ge->addWidget(bbseta, 0, 3);
    ge->addWidget(EditProDes, 0, 4, 1, 5);
    int c = 0;
    for (const auto &[rotulo, w] : {std::pair<QString, QWidget *>{QStringLiteral("Embalagem"), EditEmbDes}, {QStringLiteral("Un"), EditUn},
                                    {QStringLiteral("Master"), EditMaster}, {QStringLiteral("Sigla"), EditAppSigla}}) {
        ge->addWidget(new QLabel(rotulo, grupo), 1, c++);
        ge->addWidget(w, 1, c++);
    }
    c = 0;
    for (const auto &[rotulo, w] : {std::pair<QString, QWidget *>{QStringLiteral("Vl.Produto"), EditVlProduto},
                                    {QStringLiteral("%Desc.Aplicado"), EditPercDescAplicado}, {QStringLiteral("Vl.Venda"), EditVlVenda},
                                    {QStringLiteral("Vl.Unit"), EditVlUnit}, {QStringLiteral("Estoque"), EditEstoque}}) {
        ge->addWidget(new QLabel(rotulo, grupo), 2, c++);
        ge->addWidget(w, 2, c++);
    }
    c = 0;
    for (const auto &[rotulo, w] : {std::pair<QString, QWidget *>{QStringLiteral("Quantidade"), EditQtde}, {QStringLiteral("%Desc"), EditPercDesc},
                                    {QStringLiteral("%Aum"), EditPercAum}}) {
        ge->addWidget(new QLabel(rotulo, grupo), 3, c++);
        ge->addWidget(w, 3, c++);
    }
    ge->addWidget(bbOrigemPreco, 3, c++);
    ge->addWidget(sbCesta, 3, c++);
    auto *flex = new QGroupBox(QStringLiteral("Flexível"), grupo);
    auto *lfx = new QHBoxLayout(flex);
    DBEdit20 = EdicaoPedido("DBEdit20", flex, 90);
    EditFlexSaldo = EdicaoPedido("EditFlexSaldo", flex, 90, true);
    EditFlexDisponivel = EdicaoPedido("EditFlexDisponivel", flex, 90, true);
    AdicionarRotulados(lfx, flex,
                       {{QStringLiteral("Flex.Pedido"), DBEdit20}, {QStringLiteral("Saldo"), EditFlexSaldo}, {QStringLiteral("Disponível"), EditFlexDisponivel}});
    ge->addWidget(flex, 4, 0, 1, 10);
    li->addWidget(grupo);
    DBGrid2 = gradeCB("DBGrid2",
                      {QStringLiteral("Código"), QStringLiteral("Produto"), QStringLiteral("Embalagem"), QStringLiteral("Un"), QStringLiteral("Qtde"),
                       QStringLiteral("Qtde.Atend"), QStringLiteral("Vl .Tab."), QStringLiteral("%Desc"), QStringLiteral("Vl.Desc"), QStringLiteral("Vl.Unit"),
                       QStringLiteral("Vl.Venda"), QStringLiteral("Vl.Total")},
                      itens);
    li->addWidget(new QLabel(QStringLiteral("Cestas Básicas"), itens));
    li->addWidget(DBGrid2, 1);
    PageControl1->addTab(itens, QStringLiteral("Itens do Pedido"));

    // "Itens da Cesta Básica"
    auto *cesta = new QWidget(PageControl1);
    auto *lc = new QVBoxLayout(cesta);
    GradeCesta = gradeCB("GradeCesta",
                         {QStringLiteral("Cód.Pro"), QStringLiteral("Produto"), QStringLiteral("Embalagem"), QStringLiteral("Un"), QStringLiteral("Qtde"),
                          QStringLiteral("%Desc"), QStringLiteral("Valor")},
                         cesta);
    GradeOpiMP = gradeCB("GradeOpiMP",
                         {QStringLiteral("Cód.Pro"), QStringLiteral("Produto"), QStringLiteral("Embalagem"), QStringLiteral("Un"), QStringLiteral("Qtde"),
                          QStringLiteral("%Desc"), QStringLiteral("Valor")},
                         cesta);
    GradeOpiMP->hide();
    lc->addWidget(GradeCesta, 1);
    lc->addWidget(GradeOpiMP, 1);
    auto *rod = new QHBoxLayout;
    LabelNItens = new QLabel(QStringLiteral("Nº Itens: 0"), cesta);
    LabelNItens->setObjectName(QStringLiteral("LabelNItens"));
    LabelTotalCesta = new QLabel(QStringLiteral("Total Cesta: 0,00"), cesta);
    LabelTotalCesta->setObjectName(QStringLiteral("LabelTotalCesta"));
    rod->addWidget(LabelNItens);
    rod->addWidget(LabelTotalCesta);
    rod->addStretch();
    lc->addLayout(rod);
    PageControl1->addTab(cesta, QStringLiteral("Itens da Cesta Básica"));

    // "Débito/Crédito do Vendedor"
    auto *dc = new QWidget(PageControl1);
    auto *ld = new QHBoxLayout(dc);
    EditPrevisto = EdicaoPedido("EditPrevisto", dc, 120, true);
    EditAcumulado = EdicaoPedido("EditAcumulado", dc, 120, true);
    EditPedido = EdicaoPedido("EditPedido", dc, 120, true);
    EditPedido->hide();
    ld->addWidget(new QLabel(QStringLiteral("Previsto"), dc));
    ld->addWidget(EditPrevisto);
    ld->addWidget(new QLabel(QStringLiteral("Acumulado"), dc));
    ld->addWidget(EditAcumulado);
    ld->addWidget(EditPedido);
    ld->addStretch();
    PageControl1->addTab(dc, QStringLiteral("Débito/Crédito do Vendedor"));

    // "Extrato Financeiro do Cliente": the customer's figures above his open titles
    auto *ext = new QWidget(PageControl1);
    auto *lx = new QVBoxLayout(ext);
    auto *cabExt = new QGridLayout;
    EditExtCliente = EdicaoPedido("EditExtCliente", ext, 0, true);
    EditExtPrimCompra = EdicaoPedido("EditExtPrimCompra", ext, 100, true);
    EditExtUltCompra = EdicaoPedido("EditExtUltCompra", ext, 100, true);
    EditExtMaiorCompra = EdicaoPedido("EditExtMaiorCompra", ext, 110, true);
    EditExtMaiorAtraso = EdicaoPedido("EditExtMaiorAtraso", ext, 70, true);
    EditExtVencido = EdicaoPedido("EditExtVencido", ext, 110, true);
    EditExtBloq = EdicaoPedido("EditExtBloq", ext, 0, true);
    {
        int i = 0;
        for (const auto &[rotulo, w] : {std::pair<QString, QLineEdit *>{QStringLiteral("Cliente"), EditExtCliente},
                                        {QStringLiteral("Prim.Compra"), EditExtPrimCompra},
                                        {QStringLiteral("Ult.Compra"), EditExtUltCompra},
                                        {QStringLiteral("Maior.Compra"), EditExtMaiorCompra},
                                        {QStringLiteral("Maior.Atraso"), EditExtMaiorAtraso},
                                        {QStringLiteral("Vencido"), EditExtVencido},
                                        {QStringLiteral("Bloq"), EditExtBloq}}) {
            cabExt->addWidget(new QLabel(rotulo, ext), i / 4, (i % 4) * 2);
            cabExt->addWidget(w, i / 4, (i % 4) * 2 + 1);
            ++i;
        }
    }
    lx->addLayout(cabExt);
    GradeExtrato = CriarGradeConsulta(ext, QStringLiteral("GradeExtrato"));
    lx->addWidget(GradeExtrato, 1);
    PageControl1->addTab(ext, QStringLiteral("Extrato Financeiro do Cliente"));

    // "Histórico de Compras do Cliente": his invoices and the lines of the current one
    auto *hist = new QWidget(PageControl1);
    auto *lh = new QVBoxLayout(hist);
    GradeNF = CriarGradeConsulta(hist, QStringLiteral("GradeNF"));
    GradeNFI = CriarGradeConsulta(hist, QStringLiteral("GradeNFI"));
    lh->addWidget(GradeNF, 1);
    lh->addWidget(GradeNFI, 1);
    PageControl1->addTab(hist, QStringLiteral("Histórico de Compras do Cliente"));

    // "Mensagem de Gravação"
    MemoRetorno = new QPlainTextEdit(PageControl1);
    MemoRetorno->setObjectName(QStringLiteral("MemoRetorno"));
    MemoRetorno->setReadOnly(true);
    PageControl1->addTab(MemoRetorno, QStringLiteral("Mensagem de Gravação"));

    // totals
    auto *totais = new QHBoxLayout;
    EditVlDesc = EdicaoPedido("EditVlDesc", corpo(), 70);
    DBEdit17 = EdicaoPedido("DBEdit17", corpo(), 90);
    EditSubTotal = EdicaoPedido("EditSubTotal", corpo(), 100, true);
    DBEdit5 = EdicaoPedido("DBEdit5", corpo(), 80);
    DBEdit18 = EdicaoPedido("DBEdit18", corpo(), 80);
    DBEditValor = EdicaoPedido("DBEditValor", corpo(), 110, true);
    DBEdit19 = EdicaoPedido("DBEdit19", corpo(), 110, true);
    DBEditIndice = EdicaoPedido("DBEditIndice", corpo(), 70);
    EditItens = EdicaoPedido("EditItens", corpo(), 50, true);
    EditItensAte = EdicaoPedido("EditItensAte", corpo(), 50, true);
    AdicionarRotulados(totais, corpo(),
                       {{QStringLiteral("%Desc"), EditVlDesc}, {QStringLiteral("(R$)Desc"), DBEdit17}, {QStringLiteral("Sub.Total"), EditSubTotal},
                        {QStringLiteral("(+)Frete"), DBEdit5}, {QStringLiteral("(+)Seguro"), DBEdit18}, {QStringLiteral("Total"), DBEditValor},
                        {QStringLiteral("Total.Atendido"), DBEdit19}, {QStringLiteral("Índice"), DBEditIndice}, {QStringLiteral("Itens"), EditItens},
                        {QStringLiteral("Itens.Ate"), EditItensAte}});
    totais->addStretch();
    layout->addLayout(totais);
    Memo1 = new QPlainTextEdit(corpo());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();
    Memo2 = new QPlainTextEdit(corpo());
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->hide();
    if (auto *b = qobject_cast<TBarraStatus *>(StatusBar1)) {
        while (b->quantidadePaineis() < 4) b->adicionarPainel(200);
    }

    m_config = LerConfigCesta(EmpresaAtual);
    const QString modo = LerRegistroUsuario(QStringLiteral("pv_bbpro_Caption"));
    if (modo == QLatin1String("Ref.") || modo == QLatin1String("C.B.")) bbPro->setText(modo);
    m_reserva = new TReservaCesta(this);

    connect(tbNovo, &QPushButton::clicked, this, &TFormPVCB::tbNovoClick);
    connect(tbAlterar, &QPushButton::clicked, this, &TFormPVCB::tbAlterarClick);
    connect(tbGravar, &QPushButton::clicked, this, [this] { tbGravarClick(); });
    connect(tbExcluir, &QPushButton::clicked, this, &TFormPVCB::tbExcluirClick);
    connect(tbImportarOP, &QPushButton::clicked, this, &TFormPVCB::tbImportarOPClick);
    protegerAcao(tbImportarOP, TDireito::Incluir);
    connect(tbBuscar, &QPushButton::clicked, this, &TFormPVCB::tbBuscarClick);
    connect(tbImprimir, &QPushButton::clicked, this, &TFormPVCB::tbImprimirClick);
    connect(tbMapear, &QPushButton::clicked, this, &TFormPVCB::tbMapearClick);
    connect(tbReservar, &QPushButton::clicked, this, &TFormPVCB::tbReservarClick);
    connect(tbAjuda, &QPushButton::clicked, this, [this] {
        int tecla = Qt::Key_F1;
        TFormBase::FormKeyDown(this, tecla, Qt::NoModifier);
    });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    connect(bbRCA, &QToolButton::clicked, this, [this] { EscolherRCA(true); });
    connect(bbCli, &QToolButton::clicked, this, [this] { EscolherCliente(true); });
    connect(bbPP, &QToolButton::clicked, this, [this] { EscolherPlano(true); });
    connect(bbTC, &QToolButton::clicked, this, [this] { EscolherCobranca(true); });
    connect(bbOPNF, &QToolButton::clicked, this, [this] { EscolherOperacao(true); });
    connect(sbCli, &QToolButton::clicked, this, [this] {
        ItemMenuAtual = QStringLiteral("venpvpvoa");
        AbrirRotinaPorChave(QStringLiteral("formcli"));
        if (m_estado == EstadoPVCB::Inserindo) limparCliente();
    });
    for (QLineEdit *e : {DBEdit1, DBEdit4, DBEdit7, DBEdit6, DBEdit8, EditProCod, EditQtde, EditVlDesc, DBEdit17, DBEdit20, DBEdit5, DBEdit18, DBEditValor, DBEdit19,
                         EditVlVenda, EditPercDescAplicado})
        e->installEventFilter(this);
    // the total in the info colour, out of the tab order
    {
        QPalette p = DBEditValor->palette();
        p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
        DBEditValor->setPalette(p);
    }
    for (QPlainTextEdit *m : {MemoObsNF, MemoObsPed, MemoObsMap}) m->installEventFilter(this);
    for (QLineEdit *e : {DBEdit1, DBEdit4, DBEdit7, DBEdit6})
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            if (m_mostrando || m_emLookup || !e->isModified() || !editando()) return;
            e->setModified(false);
            escolher(e, false);
        });
    // a changed code clears its descriptions
    for (QLineEdit *e : {DBEdit1, DBEdit4, DBEdit7, DBEdit6, DBEdit8, EditProCod})
        connect(e, &QLineEdit::textEdited, this, [this, e] { limparDescricoes(e); });
    connect(EditProCod, &QLineEdit::editingFinished, this, [this] {
        if (m_mostrando || m_emLookup || !EditProCod->isModified() || !editando()) return;
        EditProCod->setModified(false);
        SairProduto();
    });
    connect(bbPro, &QToolButton::clicked, this, [this] { buscarProduto(true); });
    connect(bbseta, &QToolButton::clicked, this, &TFormPVCB::TrocarModoBusca);
    connect(EditVlVenda, &QLineEdit::editingFinished, this, &TFormPVCB::SairVlVenda);
    connect(EditPercDescAplicado, &QLineEdit::editingFinished, this, &TFormPVCB::SairPercDescAplicado);
    connect(EditVlDesc, &QLineEdit::editingFinished, this, &TFormPVCB::SairPercDescPedido);
    connect(DBEdit17, &QLineEdit::editingFinished, this, &TFormPVCB::SairValorDescPedido);
    connect(DBEdit20, &QLineEdit::editingFinished, this, [this] {
        DBEdit17->setText(DBEdit20->text());
        SairValorDescPedido();
    });
    connect(bbOrigemPreco, &QToolButton::clicked, this, [this] {
        if (DBEdit1->text().toInt() <= 0) return void(MostrarMensagem(QStringLiteral("Selecione o RCA."), tmAdvertencia));
        if (DBEdit4->text().toInt() <= 0) return void(MostrarMensagem(QStringLiteral("Selecione o Cliente."), tmAdvertencia));
        if (DBEdit7->text().toInt() <= 0) return void(MostrarMensagem(QStringLiteral("Selecione o plano de pagamento."), tmAdvertencia));
        if (EditProCod->text().toInt() <= 0) return void(MostrarMensagem(QStringLiteral("Selecione o Produto."), tmAdvertencia));
        if (EditUVECod->text().toInt() <= 0) return void(MostrarMensagem(QStringLiteral("Selecione a Embalagem."), tmAdvertencia));
        MostrarMensagem(m_mensagemPreco, tmInformacao);
    });
    declararSemGravacao(sbCesta);   // only says the order takes one basket
    connect(sbCesta, &QToolButton::clicked, this, [] {
        MostrarMensagem(QStringLiteral("O pedido cesta Básica pode possuir apenas uma cesta."), tmInformacao);
    });
    for (QTableWidget *g : {DBGrid2, GradeCesta, GradeOpiMP}) connect(g, &QTableWidget::cellDoubleClicked, this, [this] { RetomarLinha(); });
    // leaving the item group for another control of the window clears the entry
    m_focoMudou = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *agora) {
        if (!antes || !agora || agora->window() != this || !GroupBox1->isAncestorOf(antes) || GroupBox1->isAncestorOf(agora)) return;
        limparEntrada();
        atualizarBotoes();
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFormPVCB::carregarAba);
    connect(GradeNF, &QTableWidget::currentCellChanged, this, [this](int linha) {
        const QTableWidgetItem *codigo = linha >= 0 ? GradeNF->item(linha, kColunaCodigoNotaCB) : nullptr;
        CarregarGradeConsulta(GradeNFI, SQLItensNotaAnaliseCliente(), codigo ? codigo->text().remove(QLatin1Char('.')).toInt() : 0,
                              {QStringLiteral("Código"), QStringLiteral("Produto"), QStringLiteral("Un"), QStringLiteral("Qtde"), QStringLiteral("Vl.Unit"),
                               QStringLiteral("Vl.Total")});
    });
    connect(m_reserva, &TReservaCesta::terminado, this, [this] {
        Memo1->setPlainText(m_reserva->envio().join(QLatin1Char('\n')));
        Memo2->setPlainText(m_reserva->resposta().join(QLatin1Char('\n')));
        tbReservar->setEnabled(true);
        if (!m_reserva->erro().isEmpty()) MostrarMensagem(m_reserva->erro(), tmAdvertencia);
    });
    mostrar();
}

TFormPVCB::~TFormPVCB()
{
    // the widgets go before the window's own connections do
    disconnect(m_focoMudou);
    GravarRegistroUsuario(QStringLiteral("pv_bbpro_Caption"), bbPro->text());
}

QString TFormPVCB::statusOperacao() const
{
    return ValorTexto(SelecionarValor(QStringLiteral("select opnfsta from opnf where opnfcod = :0"), m_pedido.operacao)).trimmed();
}

QString TFormPVCB::ModoBusca() const { return bbPro->text(); }

void TFormPVCB::TrocarModoBusca()
{
    const QString m = bbPro->text();
    bbPro->setText(m == QLatin1String("Pro.") ? QStringLiteral("Ref.") : m == QLatin1String("Ref.") ? QStringLiteral("C.B.") : QStringLiteral("Pro."));
}

// ---- state and display

void TFormPVCB::atualizarBotoes()
{
    const bool tem = m_pedido.codigo > 0;
    tbNovo->setEnabled(!editando() && permiteAcao(TDireito::Incluir));
    tbAlterar->setEnabled(!editando() && tem && permiteAcao(TDireito::Alterar));
    tbGravar->setEnabled(editando());
    tbExcluir->setEnabled(!editando() && tem && permiteAcao(TDireito::Excluir));
    tbBuscar->setEnabled(!editando());
    tbImprimir->setEnabled(!editando() && tem);
    tbImportarOP->setEnabled(!editando() && permiteAcao(TDireito::Incluir));
    const bool semLinha = m_pedido.linhas.empty();
    const bool novo = m_estado == EstadoPVCB::Inserindo;
    for (QWidget *w : std::initializer_list<QWidget *>{DBEdit1, bbRCA, DBEdit4, bbCli}) w->setEnabled(novo && semLinha);
    for (QWidget *w : std::initializer_list<QWidget *>{sbCli, bbPP, bbTC, bbOPNF, bbOrigemPreco, EditProCod, bbPro, bbseta, EditPercDescAplicado, EditVlVenda,
                                                       EditQtde, DBEdit20, sbCesta, EditVlDesc, DBEdit17, DBEdit5, DBEdit18, DBEditIndice, DBEdit6, DBEdit8,
                                                       DBEditProgramado, DBEditPedCli, DBCheckBox74, rbOrcamento, rbVenda, rbSeparando, rbNoCaixa, rbEmitente,
                                                       rbDestinatario, rbTerceiros, rbSemFrete})
        w->setEnabled(editando());
    DBEdit7->setEnabled(editando());
    DBEdit7->setReadOnly(editando() && !m_config.alteraPlano);
    // the item line's read-only information boxes: the information colour while typing the
    // order, the button face outside it
    QList<QWidget *> informacao;
    for (QLineEdit *e : {EditProDes, EditUVECod, EditEmbDes, EditUn, EditMaster, EditAppSigla, EditVlProduto, EditVlUnit, EditEstoque,
                         EditPercDesc, EditPercAum, EditFlexSaldo, EditFlexDisponivel})
        if (e->isReadOnly()) informacao << e;
    HabilitarControlesCor(informacao, editando(), CorInfoBk);
    for (QPlainTextEdit *m : {MemoObsNF, MemoObsPed, MemoObsMap}) m->setReadOnly(!editando());
}

void TFormPVCB::mostrar()
{
    m_mostrando = true;
    const TPedidoCesta &p = m_pedido;
    PanelCodigo->setText(p.codigo > 0 ? QStringLiteral(" Código => ") + QString::number(p.codigo) : QString());
    DBEdit1->setText(p.rca > 0 ? QString::number(p.rca) : QString());
    DBEdit4->setText(p.cliente > 0 ? QString::number(p.cliente) : QString());
    DBEdit7->setText(p.plano > 0 ? QString::number(p.plano) : QString());
    DBEdit6->setText(p.cobranca > 0 ? QString::number(p.cobranca) : QString());
    DBEdit8->setText(p.operacao > 0 ? QString::number(p.operacao) : QString());
    DBEdit21->setText(p.status);
    DBEdit3->setText(p.cadastro.isValid() ? p.cadastro.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString());
    DBEditProgramado->setText(p.programado.isValid() ? p.programado.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    DBEditPedCli->setText(p.pedidoCliente);
    DBCheckBox74->setChecked(p.bloqueado == QLatin1String("S"));
    rbOrcamento->setChecked(p.status == QLatin1String("AP"));
    rbVenda->setChecked(p.status == QLatin1String("AA"));
    rbSeparando->setChecked(p.status == QLatin1String("MP"));
    rbNoCaixa->setChecked(p.status == QLatin1String("MT"));
    const std::pair<QRadioButton *, const char *> fretes[] = {{rbEmitente, "0"}, {rbDestinatario, "1"}, {rbTerceiros, "2"}, {rbSemFrete, "9"}};
    for (const auto &[r, v] : fretes) r->setChecked(p.tipoFrete == QLatin1String(v));
    MemoObsNF->setPlainText(p.obsNF);
    MemoObsPed->setPlainText(p.obsPedido);
    MemoObsMap->setPlainText(p.obsMapa);
    const QString nova = QStringLiteral(" - NOVA OBSERVAÇÃO");
    PageControl2->setTabText(0, QStringLiteral("Observação da Nota Fiscal") + (p.obsNF.isEmpty() ? QString() : nova));
    PageControl2->setTabText(1, QStringLiteral("Observação do Pedido") + (p.obsPedido.isEmpty() ? QString() : nova));
    PageControl2->setTabText(2, QStringLiteral("Observação do Mapeamento") + (p.obsMapa.isEmpty() ? QString() : nova));
    QPalette pal = PanelMemos->palette();
    pal.setColor(QPalette::Window, (p.obsNF + p.obsPedido + p.obsMapa).isEmpty() ? palette().color(QPalette::Button) : QColor(Qt::yellow));
    PanelMemos->setPalette(pal);
    MemoRetorno->setPlainText(p.resposta);
    EditOP->setText(p.producao > 0 ? QString::number(p.producao) : QString());
    DBEdit5->setText(dinheiroCB(p.frete));
    DBEdit18->setText(dinheiroCB(p.seguro));
    DBEditIndice->setText(doisCB(p.indice));
    mostrarLinha();
    mostrarTotais();
    m_mostrando = false;
    atualizarBotoes();
}

void TFormPVCB::mostrarLinha()
{
    DBGrid2->setRowCount(int(m_pedido.linhas.size()));
    int r = 0;
    for (const TLinhaCesta &l : m_pedido.linhas) {
        const QString prodes = ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod=:0 "), l.produto));
        // the quantities as the grids of the orders show them
        const QString formatoQtde = m_config.usaQtdeFrac ? QStringLiteral("#,##0.00") : QStringLiteral("#,##0");
        linhaGradeCB(DBGrid2, r++,
                     {QString::number(l.produto), prodes, l.embalagemDes, l.unidade, FormatarNumero(formatoQtde, l.quantidade),
                      FormatarNumero(formatoQtde, l.quantidadeAte), dinheiroCB(l.valorTabela),
                      l.valorTabela > Decimal() ? dinheiroCB(l.percentualDesconto()) : QString(), dinheiroCB(l.valorDesconto()),
                      dinheiroCB(l.valorUnitario()), dinheiroCB(l.valorVenda), dinheiroCB(l.quantidade * l.valorVenda)});
    }
    StatusBar1->definirTextoPainel(3, QStringLiteral("Qtde de Ítens: ") + QString::number(m_pedido.linhas.size()));
    mostrarComposicao();
}

void TFormPVCB::mostrarTotais()
{
    const TPedidoCesta &p = m_pedido;
    EditSubTotal->setText(FormatarNumero(QStringLiteral("#,#0.00"), p.subTotal));
    DBEditValor->setText(dinheiroCB(p.total));
    DBEdit19->setText(dinheiroCB(p.totalAtendido));
    DBEdit17->setText(dinheiroCB(p.desconto));
    DBEdit20->setText(dinheiroCB(p.desconto));
    EditVlDesc->setText(p.total.ehZero() ? QString() : FormatarNumero(QStringLiteral("#,##0.00"), p.percentualDesconto));
    EditFlexSaldo->setText(dinheiroCB(m_saldoFlex));
    EditFlexDisponivel->setText(dinheiroCB(m_saldoFlex - p.desconto));
}

void TFormPVCB::mostrarComposicao()
{
    // an order imported from a production order shows the raw materials of that order
    QTableWidget *grade = m_pedido.producao > 0 ? GradeOpiMP : GradeCesta;
    GradeCesta->setVisible(grade == GradeCesta);
    GradeOpiMP->setVisible(grade == GradeOpiMP);
    GradeCesta->setRowCount(0);
    GradeOpiMP->setRowCount(0);
    LabelNItens->setText(QStringLiteral("Nº Itens: 0"));
    LabelTotalCesta->setText(QStringLiteral("Total Cesta: 0,00"));
    if (m_pedido.linhas.empty() || !m_pedido.linhas.front().cesta()) return;
    std::vector<TComponenteCesta> itens;
    try {
        itens = ComponentesCesta(m_pedido, m_pedido.linhas.front().produto);
    } catch (const Excecao &) {
        return;
    }
    grade->setRowCount(int(itens.size()));
    Decimal total;
    int r = 0;
    for (const TComponenteCesta &c : itens) {
        linhaGradeCB(grade, r++,
                     {QString::number(c.produto), c.descricao, c.embalagemDes, c.unidade, c.fator.paraTextoBR(2), doisCB(c.percentualDesconto),
                      dinheiroCB(c.valorVenda)});
        total += c.fator * c.valorVenda;
    }
    LabelNItens->setText(QStringLiteral("Nº Itens: ") + FormatarNumero(QStringLiteral("0"), Decimal(int(itens.size()))));
    LabelTotalCesta->setText(QStringLiteral("Total Cesta: ") + dinheiroCB(total));
}

void TFormPVCB::mostrarCliente(const TClienteCesta &c)
{
    EditCliDes->setText(c.nome);
    EditResumoCli->setText(c.codigo > 0 ? QString::number(c.codigo) : QString());
    EditResumoCliDes->setText(c.nome);
    EditCNPJCPFDes->setText(c.documento);
    EditFantDes->setText(c.fantasia);
    EditLimDes->setText(dinheiroCB(c.limite));
    EditLimDispDes->setText(dinheiroCB(c.disponivel));
    EditLivro->setText(c.livro > 0 ? QString::number(c.livro) : QString());
    EditLivroDes->setText(c.livroDes);
    QString digitos = c.documento;
    digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    m_condicaoCPF = digitos.size() > 11 ? QString() : QStringLiteral(" and eol_vende_cpf = 'S' ");
}

void TFormPVCB::limparCliente()
{
    m_pedido.cliente = 0;
    m_pedido.cobranca = 0;
    m_pedido.plano = 0;
    m_clienteLembrado = 0;
    for (QLineEdit *e : {DBEdit4, EditCliDes, EditCNPJCPFDes, EditFantDes, EditLimDes, EditLimDispDes, DBEdit6, EditTCDes, DBEdit7, EditCPDes,
                         EditResumoCli, EditResumoCliDes, EditLivro, EditLivroDes})
        e->clear();
}

void TFormPVCB::limparEntrada()
{
    for (QLineEdit *e : {EditProCod, EditProDes, EditUVECod, EditEmbDes, EditUn, EditMaster, EditAppSigla, EditVlProduto, EditPercDescAplicado, EditVlVenda,
                         EditVlUnit, EditEstoque, EditQtde, EditPercDesc, EditPercAum})
        e->clear();
    m_mensagemPreco.clear();
}

void TFormPVCB::lerCabecalho()
{
    TPedidoCesta &p = m_pedido;
    p.rca = DBEdit1->text().toInt();
    p.cliente = DBEdit4->text().toInt();
    p.plano = DBEdit7->text().toInt();
    p.cobranca = DBEdit6->text().toInt();
    p.operacao = DBEdit8->text().toInt();
    p.programado = QDate::fromString(DBEditProgramado->text(), QStringLiteral("dd/MM/yyyy"));
    p.pedidoCliente = DBEditPedCli->text();
    p.bloqueado = DBCheckBox74->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    if (rbOrcamento->isChecked()) p.status = QStringLiteral("AP");
    else if (rbVenda->isChecked()) p.status = QStringLiteral("AA");
    else if (rbSeparando->isChecked()) p.status = QStringLiteral("MP");
    else if (rbNoCaixa->isChecked()) p.status = QStringLiteral("MT");
    const std::pair<QRadioButton *, const char *> fretes[] = {{rbEmitente, "0"}, {rbDestinatario, "1"}, {rbTerceiros, "2"}, {rbSemFrete, "9"}};
    for (const auto &[r, v] : fretes)
        if (r->isChecked()) p.tipoFrete = QLatin1String(v);
    p.frete = numeroCB(DBEdit5);
    p.seguro = numeroCB(DBEdit18);
    p.indice = numeroCB(DBEditIndice);
    p.obsNF = MemoObsNF->toPlainText();
    p.obsPedido = MemoObsPed->toPlainText();
    p.obsMapa = MemoObsMap->toPlainText();
}

// ---- toolbar

void TFormPVCB::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);
    m_pedido = NovoPedidoCesta(EmpresaAtual, ParceiroUsuarioLogado, DataHoraServidor().date());
    m_estado = EstadoPVCB::Inserindo;
    limparCliente();
    limparEntrada();
    m_condicaoCPF = QStringLiteral(" and eol_vende_cpf = 'S' ");
    m_rcaLembrado = m_pedido.rca;
    mostrar();
    EditRCADes->setText(ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod=:0"), m_pedido.rca)));
    EditOPNFDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select opnfdes from opnf where opnfcod=:0"), m_pedido.operacao)));
    EditSubTotal->setText(QStringLiteral("0,00"));
    EditVlDesc->clear();
    EditOP->clear();
    EditProposta->clear();
    StatusBar1->definirTextoPainel(2, QString());
    m_saldoFlex = SaldoDebitoCreditoCesta(EmpresaAtual, m_pedido.rca, QStringLiteral("FCC"));
    mostrarTotais();
    DBEdit4->setFocus();
}

void TFormPVCB::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_pedido.codigo <= 0) return;
    const QString status = ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod=:0 and pvempparcod=:1"), {m_pedido.codigo, m_pedido.empresa})).trimmed();
    if (status != QLatin1String("AP") && status != QLatin1String("AA")) {
        MostrarMensagem(QStringLiteral("Pedido não pode ser alterado!"), tmInformacao);
        return;
    }
    const int outro = UsuarioEditando(QStringLiteral("pedido"), m_pedido.codigo);
    if (outro > 0 && outro != ParceiroUsuarioLogado) {
        MostrarMensagem(QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :")
                            + ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), outro)) + QStringLiteral("!"),
                        tmInformacao);
        return;
    }
    MarcarEdicaoUsuario(true, QStringLiteral("pedido"), m_pedido.codigo, ParceiroUsuarioLogado);
    m_estado = EstadoPVCB::Editando;
    atualizarBotoes();
}

bool TFormPVCB::tbGravarClick()
{
    if (!exigirDireito(m_estado == EstadoPVCB::Inserindo ? TDireito::Incluir : TDireito::Alterar)) return false;
    if (!editando()) return false;
    // a header code still in its edit must name a record; typed and not yet looked up, it is
    // looked up as leaving the edit would
    for (QLineEdit *e : {DBEdit1, DBEdit4, DBEdit7, DBEdit6, DBEdit8}) {
        if (focusWidget() != e || e->text().trimmed().isEmpty()) continue;
        if (!CodigoCabecalhoExiste(e)) {
            PageControl1->setCurrentIndex(0);
            e->setFocus();
            MostrarMensagem(MensagemCodigoInexistente(rotuloCodigo(e)), tmAdvertencia);
            return false;
        }
        if (e->isModified()) {
            e->setModified(false);
            if (!escolher(e, false)) return false;
        }
    }
    lerCabecalho();
    try {
        GravarPedidoCesta(m_pedido, ParceiroUsuarioLogado, FuncionarioUsuarioLogado());
    } catch (const ErroPedidoCesta &e) {
        if (!e.campo().isEmpty())
            if (auto *w = findChild<QWidget *>(e.campo())) {
                for (int i = 0; i < PageControl1->count(); ++i)
                    if (PageControl1->widget(i)->isAncestorOf(w)) PageControl1->setCurrentIndex(i);
                w->setFocus();
            }
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    m_estado = EstadoPVCB::Mostrando;
    PageControl1->setCurrentIndex(0);
    CarregarPedido(m_pedido.codigo, m_pedido.empresa);
    return true;
}

bool TFormPVCB::Cancelar()
{
    if (!editando()) return false;
    if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes) return false;
    if (m_estado == EstadoPVCB::Editando) MarcarEdicaoUsuario(false, QStringLiteral("pedido"), m_pedido.codigo, ParceiroUsuarioLogado);
    const int codigo = m_pedido.codigo;
    m_estado = EstadoPVCB::Nenhum;
    if (codigo > 0) CarregarPedido(codigo, EmpresaAtual);
    else {
        m_pedido = TPedidoCesta();
        limparCliente();
        limparEntrada();
        mostrar();
    }
    return true;
}

void TFormPVCB::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    if (m_pedido.codigo <= 0) return;
    if (ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod=:0 and pvempparcod=:1"), {m_pedido.codigo, m_pedido.empresa})).trimmed()
        == QLatin1String("FT")) {
        MostrarMensagem(QStringLiteral("Não é permitido excluir pedido já faturado."), tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esse pedido?"), tmConfirmacao) != mrYes) return;
    if (!ConfirmarExclusao(this, QStringLiteral("formpv"), {m_pedido.empresa, m_pedido.codigo})) return;
    CarregarPedido(m_pedido.codigo, m_pedido.empresa);
    tbExcluir->setEnabled(false);
}

void TFormPVCB::tbBuscarClick()
{
    if (editando()) return;
    TFormPVCBBusca busca([this](int pedido, int empresa) { CarregarPedido(pedido, empresa); }, this);
    busca.exec();
}

bool TFormPVCB::CarregarPedido(int pedido, int empresa)
{
    try {
        m_pedido = CarregarPedidoCesta(pedido, empresa);
    } catch (const Excecao &) {
        m_pedido = TPedidoCesta();
        m_estado = EstadoPVCB::Nenhum;
        mostrar();
        return false;
    }
    m_estado = EstadoPVCB::Mostrando;
    m_clienteLembrado = m_pedido.cliente;
    m_rcaLembrado = m_pedido.rca;
    mostrar();
    auto d = AbrirConsulta(QStringLiteral("Select (select pardes from par where parcod=pvrcaparcod) as rca,(select pardes from par where parcod=pvcliparcod) as cli,"
                                          "(select tcdes from tc where tccod=pvtccod) as tcdes,(select plpgdes from plpg where plpgcod=pvplpgcod) as ppdes,"
                                          "(select Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254)) from opnf where opnfcod=pvopnfcod) as opnf "
                                          "From pv Where pvcod = :0 and pvempparcod = :1"),
                           {pedido, empresa});
    if (!d->vazia()) {
        EditRCADes->setText(d->texto(QStringLiteral("rca")));
        EditTCDes->setText(d->texto(QStringLiteral("tcdes")));
        EditCPDes->setText(d->texto(QStringLiteral("ppdes")));
        EditOPNFDes->setText(d->texto(QStringLiteral("opnf")));
    }
    if (m_pedido.cliente > 0) mostrarCliente(LerClienteCesta(m_pedido.cliente, empresa));
    // the proposal of the production order the order was imported from
    EditProposta->setText(m_pedido.producao > 0
                              ? ValorTexto(SelecionarValor(QStringLiteral("select opcbpropcod from op where opcod = :0"), m_pedido.producao))
                              : QString());
    EditSubTotal->setText(dinheiroCB(m_pedido.subTotal));
    return true;
}

void TFormPVCB::tbImprimirClick()
{
    if (m_pedido.codigo <= 0) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    QString tipo;
    if (!EscolherTipoImpressora(tipo, this)) return;
    tbImprimir->setEnabled(false);
    repaint();
    try {
        if (tipo != QLatin1String("MATRICIAL")) {
            const QString cidade = ValorTexto(SelecionarValor(QStringLiteral("select mundes from par join mun on parcod=:0 and parmuncod=muncod"), m_pedido.cliente));
            ImprimirPedidoRAV(m_pedido.codigo, EditCPDes->text(), cidade);
        } else {
            const QString login = ValorTexto(SelecionarValor(QStringLiteral("select usulogin from usu where usufunparcod = :0"), ParceiroUsuarioLogado));
            const QVariant escolha = SelecionarImpressora(QString(), login.toUpper() + QStringLiteral(", prepare a impressora:"));
            if (escolha.isValid()) {
                MostrarAguarde(1);
                try {
                    ImprimirPedidoTexto(escolha.toList().value(0).toString(), m_pedido.codigo, m_pedido.empresa, EditCPDes->text(),
                                        VariantePedidoTexto::CestaBasica);
                } catch (...) {
                    FecharAguarde();
                    throw;
                }
                FecharAguarde();
            }
        }
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    tbImprimir->setEnabled(true);
}

void TFormPVCB::tbMapearClick()
{
    try {
        const int carregamento = CarregamentoMapaCesta(m_pedido.codigo, EmpresaAtual);
        QDesktopServices::openUrl(URLMapaSeparacaoCesta(LerServidorMapaCesta(), carregamento));
        MarcarPedidoMapeado(m_pedido.codigo, EmpresaAtual, ParceiroUsuarioLogado);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
    }
}

void TFormPVCB::tbReservarClick()
{
    if (m_reserva->emAndamento()) return;
    try {
        const QStringList linhas = LinhasReservaCesta(m_pedido, LerConfiguracaoReservaCesta());
        tbReservar->setEnabled(false);
        m_reserva->iniciar(linhas, LerConfiguracaoReservaCesta());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormPVCB::tbImportarOPClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (editando()) return;
    tbNovoClick();
    if (m_estado != EstadoPVCB::Inserindo) return;
    EditOP->clear();
    EditProposta->clear();
    const auto desistir = [this](const QString &mensagem) {
        m_estado = EstadoPVCB::Nenhum;
        m_pedido = TPedidoCesta();
        limparCliente();
        limparEntrada();
        mostrar();
        if (!mensagem.isEmpty()) MostrarMensagem(mensagem, tmAdvertencia);
    };
    try {
        if (!PesquisarCodigoSemFonte({EditProposta, EditOP}, {}, SQLPesquisaOPsCesta(), false, true, false, {EmpresaAtual})) return desistir(QString());
        m_pedido.producao = EditOP->text().toInt();
        TPropostaCesta d;
        if (!LerPropostaCesta(m_pedido.producao, EmpresaAtual, d)) return;
        m_pedido.rca = RcaPrincipalCesta(d.cliente);
        DBEdit1->setText(QString::number(m_pedido.rca));
        EscolherRCA(false);
        DBEdit4->setText(QString::number(d.cliente));
        EscolherCliente(false);
        DBEdit6->setText(QString::number(d.cobranca));
        EscolherCobranca(false);
        DBEdit7->setText(QString::number(d.plano));
        EscolherPlano(false);
        MemoObsPed->setPlainText(d.obs);
        MemoObsMap->setPlainText(d.obsSeparacao);
        MemoObsNF->setPlainText(d.obsNF);
        PageControl1->setCurrentIndex(1);
        bbPro->setText(QStringLiteral("Pro."));
        const TEmbalagemPropostaCesta emb = EmbalagemPropostaCesta(d.cesta, EmpresaAtual, d.embalagem);
        EditProCod->setText(QString::number(d.cesta));
        EditUVECod->setText(QString::number(d.embalagem));
        EditProDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod = :0"), d.cesta)));
        EditEstoque->setText(FormatarNumero(QStringLiteral("#,##0.00"), d.estoque));
        EditVlProduto->setText(FormatarNumero(QStringLiteral("#,##0.00"), d.valorTabela));
        EditVlVenda->setText(FormatarNumero(QStringLiteral("#,##0.00"), d.valorVenda));
        EditAppSigla->setText(d.sigla);
        for (QLineEdit *e : {EditVlDesc, EditPercDescAplicado, EditPercDesc, EditPercAum}) e->setText(FormatarNumero(QStringLiteral("#,##0.00"), d.percentualDesconto));
        EditQtde->setText(m_config.usaQtdeFrac ? FormatarNumero(QStringLiteral("#,##0.00"), d.quantidade) : FormatarNumero(QStringLiteral("#,##0"), d.quantidade));
        EditEmbDes->setText(emb.descricao);
        EditUn->setText(emb.unidade);
        m_divisorEntrada = emb.divisor;
        m_multEntrada = emb.multiplicador;
        m_custoCompraEntrada = emb.custoCompra;
        m_custoRealEntrada = emb.custoReal;
        m_pesoEntrada = emb.pesoBruto;
        EditQtde->setFocus();
        AdicionarLinha();
        mostrar();
    } catch (const Excecao &e) {
        desistir(e.mensagem());
    }
}

// ---- header lookups

bool TFormPVCB::EscolherRCA(bool lista)
{
    if (!editando()) return false;
    // with a customer, his main representative and his alternative ones (the pattern first)
    const QString listar = m_pedido.cliente > 0
                               ? QStringLiteral("select p.parcod, p.pardes as Descrição, p.parcnpjcpf as CNPJ_CPF, "
                                                "case when p.parcod = c.clircaparcod then 'PRINCIPAL' else 'ALTERNATIVO' end as STA "
                                                "from par p join rca on rcaparcod = p.parcod and cast(p.pardes as varchar(254)) like :0 "
                                                "join cli c on c.cliparcod = :1 where p.parsit = 'A' and (p.parcod = c.clircaparcod or exists "
                                                "(select 1 from clirca where clircacliparcod = c.cliparcod and clircarcaparcod = p.parcod)) order by p.pardes")
                               : QStringLiteral("select rcaparcod,pardes as Descrição,parcnpjcpf as CNPJCPF from par join rca on cast(pardes as varchar(254)) like :0 "
                                                "and parsit='A' and rcaparcod=parcod order by pardes");
    m_emLookup = true;
    bool ok = false;
    if (lista) {
        ok = PesquisarCodigoSemFonte({DBEdit1}, {EditRCADes}, listar, true, true, true,
                                     m_pedido.cliente > 0 ? QVariantList{m_pedido.cliente} : QVariantList{});
    } else if (DBEdit1->text().trimmed().isEmpty()) {
        EditRCADes->clear();
    } else {
        QString nome;
        if (CodigoCabecalhoExiste(DBEdit1, &nome)) {
            EditRCADes->setText(nome);
            ok = true;
        } else {
            ok = PesquisarCodigoSemFonte({DBEdit1}, {EditRCADes}, listar, true, true, true,
                                         m_pedido.cliente > 0 ? QVariantList{m_pedido.cliente} : QVariantList{});
        }
    }
    m_emLookup = false;
    if (!ok) return false;
    m_pedido.rca = DBEdit1->text().toInt();
    m_rcaLembrado = m_pedido.rca;
    limparCliente();
    return true;
}

bool TFormPVCB::EscolherCliente(bool lista)
{
    if (!editando()) return false;
    if (DBEdit1->text().toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Informe o R.C.A.."), tmAdvertencia);
        DBEdit4->clear();
        DBEdit1->setFocus();
        return false;
    }
    const int rca = DBEdit1->text().toInt();
    const QString listar = QStringLiteral("select cliparcod, pardes as Descrição, parcnpjcpf as CNPJCPF, parfan as Fantasia, clibloq from par join cli on cliparcod = parcod "
                                          "where cast(pardes as varchar(254)) like :0 and parsit = 'A' and (clircaparcod = :1 or exists "
                                          "(select 1 from clirca where clircacliparcod = cliparcod and clircarcaparcod = :2)) order by pardes");
    m_emLookup = true;
    bool ok = false;
    if (lista) {
        ok = PesquisarCodigoDestacando(nullptr, {DBEdit4}, {EditCliDes}, listar, true, true, QStringLiteral("clibloq"), QStringLiteral("S"), QColor(Qt::red), true,
                                       {rca, rca});
    } else if (!DBEdit4->text().trimmed().isEmpty()) {
        ok = CodigoCabecalhoExiste(DBEdit4);
        if (!ok)
            ok = PesquisarCodigoDestacando(nullptr, {DBEdit4}, {EditCliDes}, listar, true, true, QStringLiteral("clibloq"), QStringLiteral("S"), QColor(Qt::red),
                                           true, {rca, rca});
    }
    m_emLookup = false;
    if (!ok) return false;
    const int cliente = DBEdit4->text().toInt();
    const TClienteCesta c = LerClienteCesta(cliente, EmpresaAtual);
    if (c.plano > 0) {
        m_pedido.plano = c.plano;
        DBEdit7->setText(QString::number(c.plano));
    }
    EditCPDes->setText(c.planoDes);
    try {
        const PendenciaCliente pend = VerificarPendenciasCliente(cliente, m_pedido.status, EmpresaAtual);
        if (pend.sinalizado) {
            const bool continuar = pend.aceitaNegociacao
                                   && MostrarMensagem(QStringLiteral("Esse cliente possui pendencias financeiras mas está configurado para aceitar pedidos nessa "
                                                                     "situação. Deseja continuar?"),
                                                      tmConfirmacao)
                                          == mrYes;
            if (!continuar) {
                MostrarMensagem(pend.motivo, tmAdvertencia);
                TFormExt ext(cliente, EmpresaAtual, this);
                ext.exec();
                limparCliente();
                DBEdit4->setFocus();
                return false;
            }
        }
        VerificarClienteBloqueado(cliente);
    } catch (const ErroClientePedido &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
        limparCliente();
        return false;
    }
    m_pedido.cliente = cliente;
    m_clienteLembrado = cliente;
    mostrarCliente(c);
    m_pedido.cobranca = c.cobranca;
    DBEdit6->setText(c.cobranca > 0 ? QString::number(c.cobranca) : QString());
    EditTCDes->setText(c.cobrancaDes);
    return true;
}

bool TFormPVCB::EscolherPlano(bool lista)
{
    if (!editando()) return false;
    if (DBEdit4->text().toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Informe o cliente."), tmAdvertencia);
        DBEdit7->clear();
        DBEdit4->setFocus();
        return false;
    }
    const int cliente = DBEdit4->text().toInt();
    bool ok = false;
    m_emLookup = true;
    if (lista) {
        ok = PesquisarCodigoSemFonte({DBEdit7}, {EditCPDes},
                                     QStringLiteral("select plpgcod,plpgdes from plpg, cli where plpgdes like :0 and cliparcod = :1 and plpgpzmedio <= clipz "
                                                    "and plpgdisp='S' order by plpgdes"),
                                     true, true, true, {cliente});
    } else if (!DBEdit7->text().trimmed().isEmpty()) {
        QString des;
        ok = CodigoCabecalhoExiste(DBEdit7, &des);
        if (ok) EditCPDes->setText(des);
        else {
            DBEdit7->clear();
            EditCPDes->clear();
        }
    }
    m_emLookup = false;
    if (!ok) return false;
    m_pedido.plano = DBEdit7->text().toInt();
    if (!m_pedido.linhas.empty()
        && MostrarMensagem(QStringLiteral("Deseja recalcular os preços dos itens de acordo com o plano de pagamento selecionado?"), tmConfirmacao) == mrYes) {
        TLinhaCesta &l = m_pedido.linhas.front();
        const TPrecoCesta preco = PrecoProdutoCesta(EmpresaAtual, m_pedido.rca, m_pedido.cliente, m_pedido.plano, m_pedido.cobranca, l.produto, l.embalagem);
        if (preco.encontrado) {
            const Decimal razao = l.valorTabela > Decimal() ? l.valorVenda / l.valorTabela : Decimal(1);
            l.valorTabela = preco.valorVenda;
            l.valorVenda = (preco.valorVenda * razao).arredondado(2);
            l.total = l.quantidade * l.valorVenda;
            RecalcularTotaisCesta(m_pedido);
            m_pedido.subTotal = l.quantidade * l.valorTabela;
            m_pedido.desconto = m_pedido.subTotal - m_pedido.total;
            mostrarLinha();
            mostrarTotais();
        }
    }
    return true;
}

bool TFormPVCB::EscolherCobranca(bool lista)
{
    if (!editando()) return false;
    if (DBEdit4->text().toInt() <= 0) {
        MostrarMensagem(lista ? QStringLiteral("Informe o cliente") : QStringLiteral("Informe o cliente."), tmAdvertencia);
        DBEdit6->clear();
        DBEdit4->setFocus();
        return false;
    }
    const int cliente = DBEdit4->text().toInt();
    // offered for sale, and a bank slip only with the company's bank-slip configuration
    const QString condicao = kCondicaoCobrancaCB;
    bool ok = false;
    m_emLookup = true;
    if (lista) {
        ok = PesquisarCodigoSemFonte({DBEdit6}, {EditTCDes},
                                     QStringLiteral("select clitctccod, tcdes as Descrição from clitc join tc on clitctccod = tccod "
                                                    "where cast(tcdes as varchar(254)) like :0 and clitccliparcod = :1 ")
                                         + condicao + QStringLiteral(" order by clitcseq"),
                                     true, true, true, {cliente, EmpresaAtual});
    } else if (!DBEdit6->text().trimmed().isEmpty()) {
        QString des;
        ok = CodigoCabecalhoExiste(DBEdit6, &des);
        if (ok) EditTCDes->setText(des);
        else {
            DBEdit6->clear();
            EditTCDes->clear();
        }
    }
    m_emLookup = false;
    if (!ok) return false;
    const int tc = DBEdit6->text().toInt();
    const bool boleto = ValorTexto(SelecionarValor(QStringLiteral("select tctdoc from tc where tccod=:0"), tc)).trimmed() == QLatin1String("BO");
    if (boleto && !lista) {
        const Decimal minimo = ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(clidespbol, 0) from cli where cliparcod = :0"), cliente))
                               * Decimal(ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(plpgnumparc, 1) from plpg where plpgcod = :0"), m_pedido.plano)));
        if (minimo > Decimal()) MostrarMensagem(QStringLiteral("Valor mínimo para boleto: ") + FormatarNumero(QStringLiteral("#,#00.00"), minimo), tmInformacao);
    }
    if ((lista || boleto) && !ComissaoCobrancaConfigurada(m_pedido.rca, tc)) {
        MostrarMensagem(QStringLiteral("Este tipo de cobrança não pode ser vendido enquanto não se configurar a comissão para a categoria deste R.C.A. e deste tipo de cobrança!"),
                        tmInformacao);
        DBEdit6->clear();
        EditTCDes->clear();
        DBEdit6->setFocus();
        return false;
    }
    m_pedido.cobranca = tc;
    return true;
}

bool TFormPVCB::EscolherOperacao(bool lista)
{
    if (!editando()) return false;
    const QString descricao = kDescricaoOperacaoCB;
    const QString resto = restoOperacao();
    bool ok = false;
    m_emLookup = true;
    if (lista) {
        ok = PesquisarCodigoSemFonte({DBEdit8}, {EditOPNFDes},
                                     QStringLiteral("select opnfcod, ") + descricao + QStringLiteral(" as Descrição from opnf join eol on eolopnfcod = opnfcod where ")
                                         + descricao + QStringLiteral(" like :0") + resto + QStringLiteral(" order by 2"),
                                     true, true, true, {EmpresaAtual});
    } else if (!DBEdit8->text().trimmed().isEmpty()) {
        QString des;
        ok = CodigoCabecalhoExiste(DBEdit8, &des);
        if (ok) EditOPNFDes->setText(des);
    }
    m_emLookup = false;
    if (ok) m_pedido.operacao = DBEdit8->text().toInt();
    return ok;
}

QString TFormPVCB::restoOperacao() const
{
    const QString status = m_pedido.linhas.empty() || statusOperacao() != QLatin1String("C") ? QStringLiteral(" ('G','GC','C') ") : QStringLiteral(" ('C','GC') ");
    return QStringLiteral(" and eolempparcod = :1 and opnfsit = 'A' and opnfsta in ") + status + QStringLiteral(" and opnfnat='S' ") + m_condicaoCPF;
}

bool TFormPVCB::escolher(QLineEdit *codigo, bool lista)
{
    if (codigo == DBEdit1) return EscolherRCA(lista);
    if (codigo == DBEdit4) return EscolherCliente(lista);
    if (codigo == DBEdit7) return EscolherPlano(lista);
    if (codigo == DBEdit6) return EscolherCobranca(lista);
    if (codigo == DBEdit8) return EscolherOperacao(lista);
    return false;
}

void TFormPVCB::limparDescricoes(QLineEdit *codigo)
{
    if (m_mostrando) return;
    const std::pair<QLineEdit *, std::initializer_list<QLineEdit *>> descricoes[] = {
        {DBEdit1, {EditRCADes}},
        {DBEdit4, {EditCliDes}},
        {DBEdit7, {EditCPDes}},
        {DBEdit6, {EditTCDes}},
        {DBEdit8, {EditOPNFDes}},
        {EditProCod, {EditProDes, EditUVECod, EditEmbDes, EditMaster, EditUn}},
    };
    for (const auto &[c, ds] : descricoes)
        if (c == codigo)
            for (QLineEdit *d : ds) d->clear();
}

QString TFormPVCB::rotuloCodigo(QLineEdit *codigo) const
{
    if (codigo == DBEdit1) return kCaptionRCA;
    if (codigo == DBEdit4) return QStringLiteral("Cliente");
    if (codigo == DBEdit7) return QStringLiteral("Plano de Pagamento");
    if (codigo == DBEdit6) return QStringLiteral("Tipo de Cobrança");
    if (codigo == DBEdit8) return QStringLiteral("Operação da Nota Fiscal");
    return QString();
}

bool TFormPVCB::CodigoCabecalhoExiste(QLineEdit *codigo, QString *descricao)
{
    const QString texto = codigo->text().trimmed();
    if (texto.isEmpty()) return true;
    bool numero = false;
    const int cod = texto.toInt(&numero);
    if (!numero) return false;
    const int rca = DBEdit1->text().toInt(), cliente = DBEdit4->text().toInt();
    QString sql;
    QVariantList args;
    if (codigo == DBEdit1) {
        // with a customer, only his main representative and his alternative ones
        if (cliente > 0) {
            sql = QStringLiteral("select pardes from par join rca on rca.rcaparcod = parcod where parcod = :0 and parsit = 'A' and "
                                 "(parcod = (select clircaparcod from cli where cliparcod = :1) or exists "
                                 "(select 1 from clirca where clircacliparcod = :2 and clircarcaparcod = parcod))");
            args = {cod, cliente, cliente};
        } else {
            sql = QStringLiteral("select pardes from par join rca on parcod=:0 and parsit='A' and rcaparcod=parcod");
            args = {cod};
        }
    } else if (codigo == DBEdit4) {
        sql = QStringLiteral("select pardes from par join cli on cliparcod = parcod where cliparcod = :0 and parsit = 'A' and (clircaparcod = :1 or exists "
                             "(select 1 from clirca where clircacliparcod = cliparcod and clircarcaparcod = :2))");
        args = {cod, rca, rca};
    } else if (codigo == DBEdit7) {
        sql = QStringLiteral("select plpgdes from plpg join cli on cliparcod = :0 and plpgpzmedio <= clipz where plpgdisp='S' and plpgcod = :1");
        args = {cliente, cod};
    } else if (codigo == DBEdit6) {
        sql = QStringLiteral("select tcdes from clitc join tc on clitctccod = tccod where tccod = :0 and clitccliparcod = :1 ") + kCondicaoCobrancaCB;
        args = {cod, cliente, EmpresaAtual};
    } else if (codigo == DBEdit8) {
        sql = QStringLiteral("select ") + kDescricaoOperacaoCB + QStringLiteral(" from opnf join eol on eolopnfcod = opnfcod where opnfcod = :0") + restoOperacao();
        args = {cod, EmpresaAtual};
    } else {
        return true;
    }
    auto q = AbrirConsulta(sql, QVariant(args));
    if (q->vazia()) return false;
    if (descricao) *descricao = ValorTexto(q->valor(0));
    return true;
}

// ---- the item line

bool TFormPVCB::SairProduto() { return buscarProduto(false); }

bool TFormPVCB::RetomarLinha()
{
    if (!editando() || m_pedido.linhas.empty()) return false;
    EditProCod->setText(QString::number(m_pedido.linhas.front().produto));
    EditUVECod->setText(QString::number(m_pedido.linhas.front().embalagem));
    return SairProduto();
}

bool TFormPVCB::buscarProduto(bool lista)
{
    if (m_emLookup || !editando()) return false;
    if (DBEdit1->text().toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Informe o R.C.A. deste pedido"), tmAdvertencia);
        EditProCod->clear();
        DBEdit1->setFocus();
        return false;
    }
    if (DBEdit4->text().toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Informe o cliente deste pedido"), tmAdvertencia);
        EditProCod->clear();
        DBEdit4->setFocus();
        return false;
    }
    if (lista) EditProCod->clear();
    else if (EditProCod->text().trimmed().isEmpty()) {
        limparDescricoes(EditProCod);
        return false;
    }
    lerCabecalho();
    const QString digitado = EditProCod->text().trimmed();
    bool escolhido = false;
    if (!digitado.isEmpty() && EditUVECod->text().toInt() > 0) {
        // the packaging already known (taken from a list, or the line taken back)
        auto q = AbrirConsulta(QStringLiteral("select prodes,uvedes,uveun,proembmaster from pro join uve on uveprocod = procod where uvecod=:0 and procod=:1"),
                               {EditUVECod->text().toInt(), digitado.toInt()});
        if (!q->vazia()) {
            EditProDes->setText(q->texto(QStringLiteral("prodes")));
            EditEmbDes->setText(q->texto(QStringLiteral("uvedes")));
            EditUn->setText(q->texto(QStringLiteral("uveun")));
            EditMaster->setText(QString::number(q->inteiro(QStringLiteral("proembmaster"))));
            escolhido = true;
        }
    } else if (!digitado.isEmpty()) {
        const QString modo = bbPro->text();
        // the marks in the order they appear: the barcode of the count, the company, the typed
        // text, the representative twice
        const QString criterio = modo == QLatin1String("Ref.")   ? QStringLiteral("proref = Cast(:2 as VarChar(254)) ")
                                 : modo == QLatin1String("C.B.") ? QStringLiteral("uvecodbar = Cast(:2 as VarChar(254)) ")
                                                                 : QStringLiteral("procod = cast(:2 as integer) ");
        const QString codBar = modo == QLatin1String("C.B.") ? QStringLiteral("u.uvecodbar = Cast(:0 as VarChar(254)) and ") : QStringLiteral("cast(:0 as text) is not null and ");
        auto q = AbrirConsulta(QStringLiteral("select prodes, uvecod, uvedes, (select cast(count(u.uvecod) as integer) from uve as u where u.uveprocod = procod and ") + codBar
                                   + QStringLiteral("u.uvedispven = 'S') as qtde, procod, proembmaster, uveun from pro "
                                                    "join uve on uveprocod = procod and uvedispven = 'S' "
                                                    "join est on estprocod = uveprocod and estempparcod = :1 and estdispven = 'S' "
                                                    "where ")
                                   + criterio
                                   + QStringLiteral(" and (not exists (select 1 from rcapro where rcaprorcaparcod = :3) or exists "
                                                    "(select 1 from rcapro where rcaprorcaparcod = :4 and rcaproprocod = procod)) limit 1"),
                               {digitado, EmpresaAtual, digitado, m_pedido.rca, m_pedido.rca});
        if (!q->vazia()) {
            EditProDes->setText(q->texto(QStringLiteral("prodes")));
            if (q->inteiro(QStringLiteral("qtde")) == 1) {
                EditProCod->setText(QString::number(q->inteiro(QStringLiteral("procod"))));
                EditUVECod->setText(QString::number(q->inteiro(QStringLiteral("uvecod"))));
                EditEmbDes->setText(q->texto(QStringLiteral("uvedes")));
                EditMaster->setText(QString::number(q->inteiro(QStringLiteral("proembmaster"))));
                EditUn->setText(q->texto(QStringLiteral("uveun")));
                escolhido = true;
            }
        }
    }
    if (!escolhido) {
        try {
            TFormPVCBBuscaPro busca({EmpresaAtual, m_pedido.cliente, m_pedido.rca, m_pedido.plano, m_pedido.cobranca}, this);
            busca.exec();
            if (!busca.Escolhido) {
                limparEntrada();
                EditProCod->setFocus();
                return false;
            }
            EditProCod->setText(QString::number(busca.Escolha.procod));
            EditProDes->setText(busca.Escolha.prodes);
            EditUVECod->setText(QString::number(busca.Escolha.uvecod));
            EditEmbDes->setText(busca.Escolha.uvedes);
            EditUn->setText(busca.Escolha.uveun);
            EditMaster->setText(QString::number(busca.Escolha.proembmaster));
        } catch (const Excecao &e) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
            limparEntrada();
            return false;
        }
    }
    // the existing line: change, delete or cancel
    if (!m_pedido.linhas.empty() && m_pedido.linhas.front().produto == EditProCod->text().toInt()
        && m_pedido.linhas.front().embalagem == EditUVECod->text().toInt()) {
        const QString r = PerguntarRegistroExistente();
        const TLinhaCesta l = m_pedido.linhas.front();
        if (r == QLatin1String("mrAlterar")) {
            EditQtde->setText(l.quantidade.paraTextoBR(m_config.usaQtdeFrac ? 2 : 0, false));
        } else if (r == QLatin1String("mrExcluir")) {
            m_pesoTotal = m_pesoTotal.arredondado(4) - (l.quantidade * l.pesoBruto).arredondado(4);
            StatusBar1->definirTextoPainel(2, QStringLiteral("PESO TOTAL: ") + m_pesoTotal.paraTextoBR(4));
            RemoverLinhaCesta(m_pedido);
            limparEntrada();
            mostrarLinha();
            mostrarTotais();
            atualizarBotoes();
            return false;
        } else {
            limparEntrada();
            return false;
        }
    }
    CarregarPreco();
    return true;
}

void TFormPVCB::CarregarPreco()
{
    const TPrecoCesta p = PrecoProdutoCesta(EmpresaAtual, m_pedido.rca, m_pedido.cliente, m_pedido.plano, m_pedido.cobranca, EditProCod->text().toInt(),
                                            EditUVECod->text().toInt());
    preencherEntrada(p);
}

void TFormPVCB::preencherEntrada(const TPrecoCesta &p)
{
    EditAppSigla->setText(p.sigla);
    EditVlProduto->setText(doisCB(p.valorTabela));
    EditVlVenda->setText(doisCB(p.valorVenda));
    EditPercDescAplicado->setText(p.valorTabela > Decimal() ? doisCB((p.valorTabela - p.valorVenda) * Decimal(100) / p.valorTabela) : QStringLiteral("0,00"));
    if (EditQtde->text().trimmed().isEmpty()) EditQtde->setText(QStringLiteral("1"));
    EditEstoque->setText(p.estoque.paraTextoBR(2, false));
    EditPercDesc->setText(doisCB(p.percDesc));
    EditPercAum->setText(doisCB(p.percAum));
    m_divisorEntrada = p.divisor;
    m_multEntrada = p.multiplicador;
    m_custoCompraEntrada = p.custoCompra;
    m_custoRealEntrada = p.custoReal;
    m_pesoEntrada = p.pesoBruto;
    m_mensagemPreco = p.mensagem;
    if (EditEmbDes->text().isEmpty()) EditEmbDes->setText(p.embalagemDes);
    if (EditUn->text().isEmpty()) EditUn->setText(p.unidade);
    EditVlUnit->setText(doisCB(p.divisor > Decimal() ? p.valorVenda / p.divisor : p.valorVenda));
    EditVlVenda->setFocus();
}

void TFormPVCB::SairVlVenda()
{
    if (EditProCod->text().toInt() <= 0 || numeroCB(EditVlProduto) <= Decimal()) return;
    if (EditVlVenda->text().trimmed().isEmpty()) EditVlVenda->setText(QStringLiteral("0"));
    const Decimal tab = numeroCB(EditVlProduto), ven = numeroCB(EditVlVenda);
    EditPercDescAplicado->setText(doisCB((tab - ven) * Decimal(100) / tab));
    EditVlUnit->setText(doisCB(m_divisorEntrada > Decimal() ? ven / m_divisorEntrada : ven));
}

void TFormPVCB::SairPercDescAplicado()
{
    if (EditProCod->text().toInt() <= 0 || numeroCB(EditVlProduto) <= Decimal()) return;
    if (EditPercDescAplicado->text().trimmed().isEmpty()) EditPercDescAplicado->setText(QStringLiteral("0"));
    const Decimal ven = numeroCB(EditVlProduto) * (Decimal(1) - numeroCB(EditPercDescAplicado) / Decimal(100));
    EditVlVenda->setText(doisCB(ven));
    EditVlUnit->setText(doisCB(m_divisorEntrada > Decimal() ? ven / m_divisorEntrada : ven));
}

bool TFormPVCB::AdicionarLinha()
{
    TEntradaLinhaCesta e;
    e.produto = EditProCod->text().toInt();
    e.embalagem = EditUVECod->text().toInt();
    e.embalagemDes = EditEmbDes->text();
    e.unidade = EditUn->text();
    e.sigla = EditAppSigla->text();
    e.valorProduto = EditVlProduto->text();
    e.percentualAplicado = EditPercDescAplicado->text();
    e.valorVenda = EditVlVenda->text();
    e.estoque = EditEstoque->text();
    e.quantidade = EditQtde->text();
    e.percentualDesconto = EditPercDesc->text();
    e.percentualAumento = EditPercAum->text();
    e.multiplicador = m_multEntrada;
    e.custoCompra = m_custoCompraEntrada;
    e.custoReal = m_custoRealEntrada;
    e.pesoBruto = m_pesoEntrada;
    try {
        const Decimal anterior = m_pedido.linhas.empty() ? Decimal() : m_pedido.linhas.front().quantidade * m_pedido.linhas.front().pesoBruto;
        AdicionarLinhaCesta(m_pedido, e, m_config, statusOperacao());
        m_pesoTotal = m_pesoTotal - anterior + m_pedido.linhas.front().quantidade * m_pesoEntrada;
    } catch (const ErroPedidoCesta &x) {
        if (!x.campo().isEmpty())
            if (auto *w = findChild<QWidget *>(x.campo())) w->setFocus();
        MostrarMensagem(x.mensagem(), tmAdvertencia);
        return false;
    }
    StatusBar1->definirTextoPainel(2, QStringLiteral("PESO TOTAL: ") + m_pesoTotal.paraTextoBR(4));
    limparEntrada();
    mostrarLinha();
    mostrarTotais();
    atualizarBotoes();
    EditProCod->setFocus();
    return true;
}

void TFormPVCB::SairPercDescPedido()
{
    if (!editando() || m_mostrando) return;
    if (EditVlDesc->text() == m_percDescEntrada) return;
    try {
        AplicarPercentualDescontoCesta(m_pedido, numeroCB(EditVlDesc));
    } catch (const ErroPedidoCesta &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
        EditVlDesc->setText(m_percDescEntrada);
        EditVlDesc->setFocus();
        return;
    }
    m_percDescEntrada = EditVlDesc->text();
    mostrarLinha();
    mostrarTotais();
}

void TFormPVCB::SairValorDescPedido()
{
    if (!editando() || m_mostrando) return;
    if (DBEdit17->text() == m_valorDescEntrada) return;
    try {
        AplicarValorDescontoCesta(m_pedido, numeroCB(DBEdit17));
    } catch (const ErroPedidoCesta &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
        if (m_pedido.linhas.empty()) EditVlDesc->clear();
        DBEdit17->setText(m_valorDescEntrada);
        DBEdit17->setFocus();
        return;
    }
    m_valorDescEntrada = DBEdit17->text();
    mostrarLinha();
    mostrarTotais();
}

// ---- information tabs

void TFormPVCB::carregarAba(int aba)
{
    if (m_mostrando) return;
    try {
        if (aba == 3) {
            EditPedido->setText(dinheiroCB(SaldoDebitoCreditoCesta(EmpresaAtual, m_pedido.rca, QStringLiteral("DCP"))));
            EditPrevisto->setText(dinheiroCB(SaldoDebitoCreditoCesta(EmpresaAtual, m_pedido.rca, QStringLiteral("PDC"))));
            EditAcumulado->setText(dinheiroCB(SaldoDebitoCreditoCesta(EmpresaAtual, m_pedido.rca, QStringLiteral("FCC"))));
        } else if (aba == 4) {
            const FigurasCliente f = FigurasAnaliseCliente(m_pedido.cliente);
            const auto data = [](const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
            EditExtCliente->setText(f.codigo > 0 ? QString::number(f.codigo) + QStringLiteral(" - ") + f.nome : QString());
            EditExtPrimCompra->setText(data(f.primeiraCompra));
            EditExtUltCompra->setText(data(f.ultimaCompra));
            EditExtMaiorCompra->setText(dinheiroCB(f.maiorCompra));
            EditExtMaiorAtraso->setText(QString::number(f.maiorAtraso));
            EditExtVencido->setText(dinheiroCB(f.vencido));
            EditExtBloq->setText(f.codigo <= 0 ? QString() : f.bloqueado ? QStringLiteral("S - ") + f.observacaoBloqueio : QStringLiteral("N"));
            CarregarGradeConsulta(GradeExtrato, SQLExtratoAnaliseCliente(false), m_pedido.cliente,
                                  {QStringLiteral("D.Venc"), QStringLiteral("D.Lan"), QStringLiteral("Carteira"), QStringLiteral("Sta"), QStringLiteral("COB"),
                                   QStringLiteral("Valor"), QStringLiteral("Atraso"), QStringLiteral("Juros"), QStringLiteral("Vl+Juros"),
                                   QStringLiteral("Banco"), QStringLiteral("Ag"), QStringLiteral("C.Corr")});
        } else if (aba == 5) {
            CarregarGradeConsulta(GradeNF, SQLNotasAnaliseCliente(), m_pedido.cliente,
                                  {QStringLiteral("Filial"), QStringLiteral("Cliente"), QStringLiteral("Razão Social"), QStringLiteral("Emissão"),
                                   QStringLiteral("Nota"), QStringLiteral("Série"), QStringLiteral("Valor"), QStringLiteral("Sta"),
                                   QStringLiteral("Opnf.Cód"), QStringLiteral("Operação"), QStringLiteral("Opnf.Tipo"), QStringLiteral("Código")});
            GradeNF->setColumnHidden(kColunaCodigoNotaCB, true);
            if (GradeNF->rowCount() == 0) GradeNFI->setRowCount(0);
        }
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// ---- keys and closing

void TFormPVCB::ManterDialogoNaFrente()
{
    TrazerDialogoFrente(this);
    // this window's own modal dialogs (the searches, the exclusion, the analysis ...)
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal == this || !modal->isVisible() || QApplication::activeWindow() == modal) return;
    for (QObject *p = modal->parent(); p; p = p->parent())
        if (p == this) {
            modal->raise();
            modal->activateWindow();
            return;
        }
}

void TFormPVCB::changeEvent(QEvent *evento)
{
    TFormBase::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange) ManterDialogoNaFrente();
}

void TFormPVCB::resizeEvent(QResizeEvent *evento)
{
    TFormBase::resizeEvent(evento);
    ManterDialogoNaFrente();
}

bool TFormPVCB::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == EditVlDesc) m_percDescEntrada = EditVlDesc->text();
        if (objeto == DBEdit17 || objeto == DBEdit20) m_valorDescEntrada = DBEdit17->text();
    }
    if (evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        auto *e = qobject_cast<QLineEdit *>(objeto);
        const bool codigo = e && (e == DBEdit1 || e == DBEdit4 || e == DBEdit7 || e == DBEdit6 || e == DBEdit8 || e == EditProCod);
        if (codigo && k->key() == Qt::Key_Space && editando()) {
            if (e == DBEdit1) EscolherRCA(true);
            else if (e == DBEdit4) EscolherCliente(true);
            else if (e == DBEdit7) EscolherPlano(true);
            else if (e == DBEdit6) EscolherCobranca(true);
            else if (e == DBEdit8) EscolherOperacao(true);
            else buscarProduto(true);
            return true;
        }
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            if (e == EditQtde && editando()) {
                AdicionarLinha();
                return true;
            }
            if (e == DBEdit8 && editando()) {
                if (DBEdit8->text().trimmed().isEmpty() || EscolherOperacao(false)) focusNextChild();
                return true;
            }
            if ((e == EditVlDesc || e == DBEdit17 || e == DBEdit5 || e == DBEdit18 || e == DBEditValor || e == DBEdit19) && editando()) {
                // the header is checked before the values are taken
                const struct {
                    bool falta;
                    const char *mensagem;
                    QWidget *campo;
                } checagens[] = {
                    {DBEdit1->text().toInt() <= 0, "Informe o R.C.A..", DBEdit1},
                    {DBEdit4->text().toInt() <= 0, "Informe o Cliente.", DBEdit4},
                    {!QDate::fromString(DBEditProgramado->text(), QStringLiteral("dd/MM/yyyy")).isValid(), "Informe a Data de Programação.", DBEditProgramado},
                    {DBEdit7->text().toInt() <= 0, "Informe o Plano de Pagamento.", DBEdit7},
                    {DBEdit7->text().toInt() > 0 && DBEdit4->text().toInt() > 0 && !ValidarPrazoPagamento(DBEdit7->text().toInt(), DBEdit4->text().toInt()),
                     "Prazo maior que o permitido.", DBEdit7},
                    {DBEdit8->text().toInt() <= 0, "Informe a Operação da Nota Fiscal.", DBEdit8},
                };
                for (const auto &c : checagens)
                    if (c.falta) {
                        MostrarMensagem(QString::fromUtf8(c.mensagem), tmAdvertencia);
                        c.campo->setFocus();
                        return true;
                    }
                focusNextChild();
                return true;
            }
        }
        // the observations in capitals without accents
        if (auto *m = qobject_cast<QPlainTextEdit *>(objeto); m && (m == MemoObsNF || m == MemoObsPed || m == MemoObsMap) && !k->text().isEmpty() && k->text()[0].isPrint()) {
            QChar t = k->text()[0];
            const QChar original = t;
            NormalizarTecla(t);
            if (t != original) {
                if (!t.isNull()) m->insertPlainText(QString(t));
                return true;
            }
        }
        // the sale value and the applied percentage take values (the percentage also a minus)
        if ((e == EditVlVenda || e == EditPercDescAplicado) && !k->text().isEmpty() && k->text()[0].isPrint()) {
            QChar t = k->text()[0];
            FiltrarTeclaValor(t, e->hasSelectedText() ? QString() : e->text(), e == EditPercDescAplicado, false);
            if (t.isNull()) return true;
            if (t != k->text()[0]) {
                e->insert(QString(t));
                return true;
            }
        }
        // codes and quantities take digits and the comma only (a reference or barcode anything)
        const bool numerico = codigo ? !(e == EditProCod && bbPro->text() != QLatin1String("Pro.")) : (e == EditQtde || e == EditVlDesc || e == DBEdit20);
        if (numerico && !k->text().isEmpty() && k->text()[0].isPrint() && !k->text()[0].isDigit() && k->text()[0] != u',') return true;
    }
    return TFormBase::eventFilter(objeto, evento);
}

void TFormPVCB::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && editando()) {
        Cancelar();
        tecla = 0;
        return;
    }
    if (tecla == Qt::Key_Down && !qobject_cast<QTableWidget *>(focusWidget())) {
        TrocarModoBusca();
        tecla = 0;
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFormPVCB::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    // the caption with the user and the company; no order current
    PrepararExibicaoForm(this, nullptr);
}

void TFormPVCB::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (editando() && !PodeFecharComEdicao([this] { return tbGravarClick(); })) {
        acao = TAcaoFechar::caNone;
        return;
    }
    if (m_pedido.codigo > 0 && m_estado == EstadoPVCB::Editando)
        MarcarEdicaoUsuario(false, QStringLiteral("pedido"), m_pedido.codigo, ParceiroUsuarioLogado);
    TFormBase::FormClose(sender, acao);
}
