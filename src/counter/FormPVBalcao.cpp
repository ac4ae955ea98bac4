/*
 * Runs the counter sales order window, where one order at a time has its header, items and totals
 * typed and its seller and customer consulted. m_ctx is the order in edit, and its number above 0
 * is what opens the window to writing; saving or merely showing an order resets it and leaves the
 * number in m_pedidoMostrado, while giving up clears both. A typed product goes through
 * LocalizarProdutoDigitado and CarregarPrecoProduto into m_linha, and IncluirItem stores it from
 * there. Header codes stay in their fields until GravarCabecalho writes them, which has to happen
 * before a product is priced. AtualizarItens then redraws the window from the database.
 */
#include "counter/FormPVBalcao.h"
#include "counter/CabecalhoBalcao.h"
#include "framework/business/EdicaoUsuario.h"
#include "counter/DescricoesCabecalhoBalcao.h"
#include "counter/EditorItemBalcao.h"
#include "sales/orders/CabecalhoAprovacao.h"
#include "sales/orders/FormExt.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/search/EventoSQLLookup.h"
#include "counter/InsercaoItemBalcao.h"
#include "framework/search/ControlesCodigo.h"
#include "counter/PadroesBalcao.h"

#include "framework/crud/PerguntaRegistroExistente.h"

#include "counter/AberturaBuscaBalcao.h"
#include "counter/CodigoProdutoBalcao.h"
#include "counter/BotoesPVBalcao.h"
#include "counter/ConsultasPVBalcao.h"
#include "counter/FormPVBalcaoBusca.h"
#include "counter/GradeItensPVBalcao.h"
#include "counter/GrupoClienteBalcao.h"
#include "counter/TotaisPVBalcao.h"
#include "counter/ObservacoesPVBalcao.h"
#include "framework/forms/AberturaJanelasBalcao.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "registers/products/records/ReservaEstoque.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TextoControle.h"
#include "framework/input/TratamentoTeclas.h"
#include "counter/GravacaoPVBalcao.h"
#include "counter/PVBalcao.h"
#include "sales/orders/AcoesPedido.h"
#include "sales/orders/AlteracaoPedido.h"
#include "sales/orders/FormExc.h"
#include "sales/orders/VinculoLookupPedido.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/PermissoesMenu.h"
#include "shell/DespachoRotinas.h"
#include "shell/Login.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDateTime>
#include <QTabWidget>
#include <QGridLayout>
#include <QRegularExpression>
#include <QGroupBox>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>
#include <QTimer>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QLabel>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLineEdit *EditBalcao(QWidget *pai, const char *nome, bool leitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(leitura);
    return e;
}

} // namespace

// Widgets are created first and signals connected last, because the handlers reach fields all over
// the window. The tab handler in particular is connected after the tabs were added, so adding the
// first one does not run it.
TFormPVBalcao::TFormPVBalcao(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormPVBalcao"));
    setWindowTitle(QStringLiteral("Pedido de Venda Balcão"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {{"tbNovo", "&Novo", "Novo pedido"}, BotaoAlterar, BotaoGravar, BotaoExcluir, BotaoBuscar,
                                           {"tbAutorizacao", "Autorização [F12]", "Autorização do supervisor"},
                                           {"tbImprPedido", "Impr.Pedido", "Imprime o pedido"}, {"tbMapearPedido", "Impr.Mapear", "Imprime o mapa de separação"},
                                           {"tbCaixaBalcao", "Caixa Balcão", "Abre o Caixa Balcão"}, BotaoSair}));
    // The bar creates its buttons from names, and the pointers are fetched afterwards by those
    // same names; a name changed in one place has to change in the other.
    tbNovo = BotaoBarra(this, QStringLiteral("tbNovo"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    tbAlterar = BotaoBarra(this, QStringLiteral("tbAlterar"));
    tbExcluir = BotaoBarra(this, QStringLiteral("tbExcluir"));
    tbBuscar = BotaoBarra(this, QStringLiteral("tbBuscar"));
    tbAutorizacao = BotaoBarra(this, QStringLiteral("tbAutorizacao"));
    tbImprPedido = BotaoBarra(this, QStringLiteral("tbImprPedido"));
    tbMapearPedido = BotaoBarra(this, QStringLiteral("tbMapearPedido"));
    tbCaixaBalcao = BotaoBarra(this, QStringLiteral("tbCaixaBalcao"));
    auto *titulo = new QLabel(QStringLiteral("PEDIDO DE VENDA BALCÃO [v24.03.04.1]"), this);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);
    LabelPedido = new QLabel(this);
    v->addWidget(LabelPedido);
    // five tabs: the header (F5), the items (F6) and what the clerk consults (F7 to F9)
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto *pagPedido = new QWidget(PageControl);
    pagPedido->setObjectName(QStringLiteral("TabPedido"));
    auto *vp = new QVBoxLayout(pagPedido);
    auto *cab = new QFormLayout;
    EditEmpresa = EditBalcao(pagPedido, "EditEmpresa");
    EditRca = EditBalcao(pagPedido, "EditRca");
    EditCliente = EditBalcao(pagPedido, "EditCliente");
    EditOperacao = EditBalcao(pagPedido, "EditOperacao");
    EditPlano = EditBalcao(pagPedido, "EditPlano");
    EditCobranca = EditBalcao(pagPedido, "EditCobranca");
    bbEmp = botaoListaPV(pagPedido, "bbEmp");
    bbRCA = botaoListaPV(pagPedido, "bbRCA");
    bbCli = botaoListaPV(pagPedido, "bbCli");
    bbOPNF = botaoListaPV(pagPedido, "bbOPNF");
    bbPP = botaoListaPV(pagPedido, "bbPP");
    bbTC = botaoListaPV(pagPedido, "bbTC");
    const auto descricao = [pagPedido](const char *nome) {
        QLineEdit *d = CriarEditDescricao(pagPedido, QString::fromLatin1(nome));
        return d;
    };
    EditEmpDes = descricao("EditEmpDes");
    EditRcaDes = descricao("EditRcaDes");
    EditCliDes = descricao("EditCliDes");
    EditCNPJCPF = descricao("EditCNPJCPF");
    EditFantasia = descricao("EditFantasia");
    EditLimite = descricao("EditLimite");
    EditCredito = descricao("EditCredito");
    EditOPNFDes = descricao("EditOPNFDes");
    EditPPDes = descricao("EditPPDes");
    EditPrazoMedio = descricao("EditPrazoMedio");
    EditTCDes = descricao("EditTCDes");
    // a header code with its list button and its description
    auto comLista = [](QLineEdit *edit, QToolButton *botao, QLineEdit *des) {
        auto *l = new QHBoxLayout;
        edit->setMaximumWidth(90);
        l->addWidget(edit);
        l->addWidget(botao);
        l->addWidget(des, 1);
        return l;
    };
    cab->addRow(QStringLiteral("Empresa"), comLista(EditEmpresa, bbEmp, EditEmpDes));
    cab->addRow(QStringLiteral("Vendedor"), comLista(EditRca, bbRCA, EditRcaDes));
    // "+": the customer register, for users who hold it
    sbCli = new QToolButton(pagPedido);
    sbCli->setObjectName(QStringLiteral("sbCli"));
    sbCli->setText(QStringLiteral("+"));
    sbCli->setFocusPolicy(Qt::NoFocus);
    auto *linhaCliente = new QHBoxLayout;
    EditCliente->setMaximumWidth(90);
    linhaCliente->addWidget(EditCliente);
    linhaCliente->addWidget(bbCli);
    linhaCliente->addWidget(sbCli);
    linhaCliente->addWidget(EditCliDes, 2);
    linhaCliente->addWidget(EditCNPJCPF, 1);
    cab->addRow(QStringLiteral("Cliente"), linhaCliente);
    auto *linhaCredito = new QHBoxLayout;
    linhaCredito->addWidget(EditFantasia, 2);
    linhaCredito->addWidget(new QLabel(QStringLiteral("Limite"), pagPedido));
    linhaCredito->addWidget(EditLimite, 1);
    linhaCredito->addWidget(new QLabel(QStringLiteral("Crédito"), pagPedido));
    linhaCredito->addWidget(EditCredito, 1);
    cab->addRow(QString(), linhaCredito);
    cab->addRow(QStringLiteral("Operação da Nota Fiscal"), comLista(EditOperacao, bbOPNF, EditOPNFDes));
    auto *linhaPlano = comLista(EditPlano, bbPP, EditPPDes);
    linhaPlano->addWidget(new QLabel(QStringLiteral("Prazo Médio"), pagPedido));
    linhaPlano->addWidget(EditPrazoMedio);
    EditPrazoMedio->setMaximumWidth(60);
    cab->addRow(QStringLiteral("Plano"), linhaPlano);
    cab->addRow(QStringLiteral("Cobrança"), comLista(EditCobranca, bbTC, EditTCDes));
    EditNomeConsumidor = EditBalcao(pagPedido, "EditNomeCliente");
    EditCPFConsumidor = EditBalcao(pagPedido, "EditCPF");
    cab->addRow(QStringLiteral("Consumidor Final (Quando venda para cliente não carteira)"), EditNomeConsumidor);
    cab->addRow(QStringLiteral("CNPJ/CPF - Consumidor Final "), EditCPFConsumidor);
    auto *linhaCab = new QHBoxLayout;
    linhaCab->addLayout(cab, 1);
    DBRadioGroupSta = new QGroupBox(QStringLiteral("Situação"), pagPedido);
    DBRadioGroupSta->setObjectName(QStringLiteral("DBRadioGroupSta"));
    auto *vs = new QVBoxLayout(DBRadioGroupSta);
    m_situacoes = new QButtonGroup(this);
    // The button's id is its index in SituacoesPedidoBalcao. The click handler turns it back into
    // a status code and MostrarSituacao finds the button by it, so ids and list have to keep the
    // same order.
    for (int i = 0; i < int(SituacoesPedidoBalcao().size()); ++i) {
        auto *b = new QRadioButton(SituacoesPedidoBalcao()[size_t(i)].second, DBRadioGroupSta);
        b->setObjectName(QStringLiteral("rbSta") + SituacoesPedidoBalcao()[size_t(i)].first);
        m_situacoes->addButton(b, i);
        vs->addWidget(b);
    }
    linhaCab->addWidget(DBRadioGroupSta, 0, Qt::AlignTop);
    DBRadioGroupFrete = new QGroupBox(QStringLiteral("Tipo de Frete"), pagPedido);
    DBRadioGroupFrete->setObjectName(QStringLiteral("DBRadioGroupFrete"));
    auto *vf = new QVBoxLayout(DBRadioGroupFrete);
    m_fretes = new QButtonGroup(this);
    // Same convention as the situations: the id is the index in TiposFretePedidoBalcao, used in
    // one direction by the click and in the other by MostrarTotais.
    for (int i = 0; i < int(TiposFretePedidoBalcao().size()); ++i) {
        auto *b = new QRadioButton(TiposFretePedidoBalcao()[size_t(i)].second, DBRadioGroupFrete);
        b->setObjectName(QStringLiteral("rbFrete") + TiposFretePedidoBalcao()[size_t(i)].first);
        m_fretes->addButton(b, i);
        vf->addWidget(b);
    }
    linhaCab->addWidget(DBRadioGroupFrete, 0, Qt::AlignTop);
    vp->addLayout(linhaCab);
    // the four observations, each on its own tab
    PageControlObs = new QTabWidget(pagPedido);
    PageControlObs->setObjectName(QStringLiteral("PageControlObs"));
    // Each pair carries the address of a member pointer, so the loop creates the memo and stores
    // it at once. The order fixes the tab indexes 0 to 3, by which MostrarObservacoes sets the
    // captions.
    for (auto [memo, nome] : {std::pair{&MemoObsNF, "MemoObsNF"}, std::pair{&MemoObsPed, "MemoObsPed"}, std::pair{&MemoObsMapa, "MemoObsMapa"},
                              std::pair{&MemoObsCX, "MemoObsCX"}}) {
        *memo = new QPlainTextEdit(PageControlObs);
        (*memo)->setObjectName(QString::fromLatin1(nome));
        (*memo)->setTabChangesFocus(true);
        // typed text goes in capitals without accents, as every observation of the order
        InstalarRotinaTecla(*memo, NormalizarTecla);
        PageControlObs->addTab(*memo, QString());
    }
    vp->addWidget(PageControlObs, 1);
    // Gives the tabs just added without a caption their titles, and makes the memos read-only,
    // since no order is open yet. It needs all four memos to exist.
    MostrarObservacoes();
    PageControl->addTab(pagPedido, QStringLiteral("Pedido (F5)"));
    auto *pagItens = new QWidget(PageControl);
    pagItens->setObjectName(QStringLiteral("TabItens"));
    auto *vi = new QVBoxLayout(pagItens);
    auto *itens = new QHBoxLayout;
    EditProCod = EditBalcao(pagItens, "EditProCod");
    EditEmbalagem = EditBalcao(pagItens, "EditUVECod");
    bbPro = new QToolButton(pagItens);
    bbPro->setObjectName(QStringLiteral("bbPro"));
    // The caption is where the code mode is kept: lookups, the key filter and the closing of the
    // window read it back with ModoCodigoProdutoDeTexto. It should hold only texts that function
    // knows.
    bbPro->setText(TextoModoCodigoProduto(LerModoCodigoProduto()));
    bbPro->setFocusPolicy(Qt::NoFocus);
    bbseta = new QToolButton(pagItens);
    bbseta->setObjectName(QStringLiteral("bbseta"));
    bbseta->setArrowType(Qt::DownArrow);
    bbseta->setFocusPolicy(Qt::NoFocus);
    EditVlProduto = EditBalcao(pagItens, "EditVlProduto", true);
    EditPercDescAplicado = EditBalcao(pagItens, "EditPercDescAplicado");
    EditVlVenda = EditBalcao(pagItens, "EditVlVenda");
    EditQtde = EditBalcao(pagItens, "EditQtde");
    for (auto [rotulo, edit] : {std::pair{"Produto", EditProCod}, std::pair{"Embalagem", EditEmbalagem}, std::pair{"Vl.Produto", EditVlProduto},
                                std::pair{"%Desc.Apl", EditPercDescAplicado}, std::pair{"Vl.Venda", EditVlVenda}, std::pair{"Quantidade", EditQtde}}) {
        itens->addWidget(new QLabel(QString::fromUtf8(rotulo), pagItens));
        itens->addWidget(edit);
        if (edit == EditProCod) {
            itens->addWidget(bbPro);
            itens->addWidget(bbseta);
        }
    }
    sbCesta = new QToolButton(pagItens);
    sbCesta->setObjectName(QStringLiteral("sbCesta"));
    sbCesta->setText(QStringLiteral("Cesta"));
    sbCesta->setFocusPolicy(Qt::NoFocus);
    itens->addWidget(sbCesta);
    vi->addLayout(itens);
    auto *dados = new QGridLayout;
    const auto somenteLeitura = [pagItens](const char *nome) { return EditBalcao(pagItens, nome, true); };
    EditProDes = somenteLeitura("EditProDes");
    EditEmbDes = somenteLeitura("EditEmbDes");
    EditMaster = somenteLeitura("EditMaster");
    EditUn = somenteLeitura("EditUn");
    EditEstoqueGerencial = somenteLeitura("EditEstoqueGerencial");
    EditEstoqueContabil = somenteLeitura("EditEstoqueContabil");
    EditPercDesc = somenteLeitura("EditPercDesc");
    EditPercAum = somenteLeitura("EditPercAum");
    EditDescQtdeCod = somenteLeitura("EditDescQtdeCod");
    EditPromocao = somenteLeitura("EditPromocao");
    EditVlUnit = somenteLeitura("EditVlUnit");
    EditPviVlFinal = somenteLeitura("EditPviVlFinal");
    // the values and stocks show every digit of their largest amounts
    for (QLineEdit *e : {EditEstoqueGerencial, EditEstoqueContabil, EditVlUnit, EditPviVlFinal})
        e->setMinimumWidth(LarguraParaTexto(e, QStringLiteral("999.999,99")));
    for (QLineEdit *e : {EditPercDesc, EditPercAum}) e->setMinimumWidth(LarguraParaTexto(e, QStringLiteral("-999,99")));
    bbDescQtde = new QToolButton(pagItens);
    bbDescQtde->setObjectName(QStringLiteral("bbDescQtde"));
    bbDescQtde->setText(QStringLiteral("..."));
    bbDescQtde->setFocusPolicy(Qt::NoFocus);
    // MostrarDadosProduto enables it once a product that has quantity bands is loaded.
    bbDescQtde->setEnabled(false);
    bbOrigemPreco = new QToolButton(pagItens);
    bbOrigemPreco->setObjectName(QStringLiteral("bbOrigemPreco"));
    bbOrigemPreco->setText(QStringLiteral("Origem do Preço"));
    bbOrigemPreco->setFocusPolicy(Qt::NoFocus);
    {
        // Runs along one row of the layout: a label takes one column and its field the given
        // width. "Descrição" has its label in 0 and its field in 1 to 5, so "Embalagem" starts at
        // 6. It returns to 0 for each new row.
        int coluna = 0;
        const auto campo = [&](int linha, const char *rotulo, QWidget *w, int largura = 1) {
            dados->addWidget(new QLabel(QString::fromUtf8(rotulo), pagItens), linha, coluna++);
            dados->addWidget(w, linha, coluna, 1, largura);
            coluna += largura;
        };
        campo(0, "Descrição", EditProDes, 5);
        campo(0, "Embalagem", EditEmbDes, 2);
        campo(0, "Master", EditMaster);
        campo(0, "Un", EditUn);
        coluna = 0;
        campo(1, "Est. Loja 1", EditEstoqueGerencial);
        campo(1, "Est. Loja 2", EditEstoqueContabil);
        campo(1, "%Desc", EditPercDesc);
        campo(1, "%Aum", EditPercAum);
        campo(1, "Desc Qtde", EditDescQtdeCod);
        dados->addWidget(bbDescQtde, 1, coluna++);
        campo(1, "Promoção", EditPromocao);
        // the item's values on a line of their own, wide enough for every digit
        coluna = 0;
        campo(2, "Vl.Unit", EditVlUnit);
        campo(2, "Vl.Final", EditPviVlFinal);
        dados->addWidget(bbOrigemPreco, 2, coluna++);
    }
    vi->addLayout(dados);
    GradeItens = new QTableWidget(0, int(ColunasGradeItensBalcao().size()), pagItens);
    GradeItens->setObjectName(QStringLiteral("DBGrid2"));
    GradeItens->setHorizontalHeaderLabels(ColunasGradeItensBalcao());
    GradeItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GradeItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    GradeItens->verticalHeader()->hide();
    GradeItens->setColumnHidden(kColunaDebCredBalcao, true);
    // widths that keep every column in sight at 1366 x 740
    const int larguras[] = {60, 220, 110, 40, 100, 60, 75, 55, 65, 70, 70, 80, 85};
    // The loop follows the grid's own column count, so a column added to ColunasGradeItensBalcao
    // needs a width in the array as well.
    for (int c = 0; c < GradeItens->columnCount(); ++c) GradeItens->setColumnWidth(c, larguras[c]);
    vi->addWidget(GradeItens, 1);
    auto *legendas = new QHBoxLayout;
    LabelLegendaNegada = new QLabel(QStringLiteral("Autorização de Desconto Negada"), pagItens);
    LabelLegendaNegada->setObjectName(QStringLiteral("LabelLegendaNegada"));
    LabelLegendaNegada->setStyleSheet(QStringLiteral("color: #800000"));
    legendas->addWidget(LabelLegendaNegada);
    auto *legenda = new QLabel(QStringLiteral("Abrir imagem do produto (F11)"), pagItens);
    legenda->setObjectName(QStringLiteral("LabelLegendaImagem"));
    legendas->addWidget(legenda);
    legendas->addStretch(1);
    vi->addLayout(legendas);
    PageControl->addTab(pagItens, QStringLiteral("Itens do Pedido (F6)"));
    const auto gradeConsulta = [](QWidget *pai, const char *nome, const QStringList &titulos) {
        auto *g = new QTableWidget(0, int(titulos.size()), pai);
        g->setObjectName(QString::fromLatin1(nome));
        g->setHorizontalHeaderLabels(titulos);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->verticalHeader()->hide();
        return g;
    };
    auto *debCred = new QWidget(PageControl);
    auto *vd = new QVBoxLayout(debCred);
    GradeDebCred = gradeConsulta(debCred, "GradeDebCred", {QString(), QStringLiteral("Vlr Tab."), QStringLiteral("Vlr Ven."), QStringLiteral("R$ Déb/Créd"),
                                                           QStringLiteral("% Déb/Créd")});
    LabelSaldoDebCred = new QLabel(debCred);
    LabelSaldoDebCred->setObjectName(QStringLiteral("LabelSaldoDebCred"));
    auto *cabDebCred = new QHBoxLayout;
    DTPDebCred = new QDateEdit(debCred);
    DTPDebCred->setObjectName(QStringLiteral("DTPDebCred"));
    DTPDebCred->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPDebCred->setReadOnly(true);
    CheckUsaDebCred = new QCheckBox(QStringLiteral("Usa Débito/Crédito"), debCred);
    CheckUsaDebCred->setObjectName(QStringLiteral("CheckUsaDebCred"));
    // Disabled because it reports the seller's setting, which MostrarConsulta ticks, and is not a
    // way to change it.
    CheckUsaDebCred->setEnabled(false);
    const auto valorDebCred = [debCred](const char *nome) {
        auto *e = new QLineEdit(debCred);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    EditLimiteEspecial = valorDebCred("EditLimiteEspecial");
    cabDebCred->addWidget(new QLabel(QStringLiteral("Data Déb/Créd"), debCred));
    cabDebCred->addWidget(DTPDebCred);
    cabDebCred->addWidget(new QLabel(QStringLiteral("Limite Especial"), debCred));
    cabDebCred->addWidget(EditLimiteEspecial);
    cabDebCred->addWidget(CheckUsaDebCred);
    cabDebCred->addStretch();
    vd->addLayout(cabDebCred);
    vd->addWidget(GradeDebCred, 1);
    auto *resumoDebCred = new QHBoxLayout;
    EditDebCredPedido = valorDebCred("EditDebCredPedido");
    EditDebCredFaturado = valorDebCred("EditDebCredFaturado");
    EditDebCredDevolvido = valorDebCred("EditDebCredDevolvido");
    EditSaldoDebCred = valorDebCred("EditSaldoDebCred");
    for (auto [rotulo, e] : {std::pair{"Déb/Créd Pedido", EditDebCredPedido}, {"Déb/Créd Faturado", EditDebCredFaturado},
                             {"Déb/Créd Devolvido", EditDebCredDevolvido}, {"Saldo", EditSaldoDebCred}}) {
        resumoDebCred->addWidget(new QLabel(QString::fromUtf8(rotulo), debCred));
        resumoDebCred->addWidget(e);
    }
    vd->addLayout(resumoDebCred);
    vd->addWidget(LabelSaldoDebCred);
    PageControl->addTab(debCred, QStringLiteral("Débito/Crédito do Vendedor  (F7)"));
    auto *extrato = new QWidget(PageControl);
    auto *vx = new QVBoxLayout(extrato);
    GradeExtrato = gradeConsulta(extrato, "GradeExtrato",
                                 {QStringLiteral("Dt.Lanc."), QStringLiteral("Dt.Venc."), QStringLiteral("Sta"), QStringLiteral("Cob"), QStringLiteral("Valor"),
                                  QStringLiteral("Dias"), QStringLiteral("Juros"), QStringLiteral("Montante"), QStringLiteral("Banco"), QStringLiteral("Agência"),
                                  QStringLiteral("Conta")});
    LabelResumoCliente = new QLabel(extrato);
    LabelResumoCliente->setObjectName(QStringLiteral("LabelResumoCliente"));
    vx->addWidget(GradeExtrato, 1);
    vx->addWidget(LabelResumoCliente);
    PageControl->addTab(extrato, QStringLiteral("Extrato Financeiro do Cliente (F8)"));
    auto *compras = new QWidget(PageControl);
    auto *hc = new QHBoxLayout(compras);
    GradeCompras = gradeConsulta(compras, "GradeCompras",
                                 {QStringLiteral("Empresa"), QStringLiteral("Emissão"), QStringLiteral("Número"), QStringLiteral("Série"), QStringLiteral("Valor"),
                                  QStringLiteral("Sta"), QStringLiteral("Operação"), QStringLiteral("Descrição"), QStringLiteral("Tipo")});
    GradeItensCompra = gradeConsulta(compras, "GradeItensCompra",
                                     {QStringLiteral("Produto"), QStringLiteral("Descrição"), QStringLiteral("Un"), QStringLiteral("Qtde"),
                                      QStringLiteral("Vl.Unit."), QStringLiteral("Valor")});
    hc->addWidget(GradeCompras, 1);
    hc->addWidget(GradeItensCompra, 1);
    PageControl->addTab(compras, QStringLiteral("Histórico de Compras do Cliente (F9)"));
    // the box at the right repeats the customer, his trade name, the price book and the time
    // the order was created
    auto *corpo = new QHBoxLayout;
    corpo->addWidget(PageControl, 1);
    auto *lado = new QGroupBox(QStringLiteral("Cliente"), this);
    lado->setObjectName(QStringLiteral("PanelCliente"));
    lado->setFixedWidth(220);
    auto *vl = new QVBoxLayout(lado);
    for (QLabel **l : {&LabelClienteLado, &LabelFantasiaLado, &LabelLivroLado, &LabelCadastroLado}) {
        *l = new QLabel(lado);
        (*l)->setWordWrap(true);
        vl->addWidget(*l);
    }
    LabelClienteLado->setObjectName(QStringLiteral("LabelClienteLado"));
    LabelFantasiaLado->setObjectName(QStringLiteral("LabelFantasiaLado"));
    LabelLivroLado->setObjectName(QStringLiteral("LabelLivroLado"));
    LabelCadastroLado->setObjectName(QStringLiteral("LabelCadastroLado"));
    vl->addStretch(1);
    corpo->addWidget(lado);
    v->addLayout(corpo, 1);
    // the totals panel: only the discount, freight and insurance are typed
    auto *rodape = new QHBoxLayout;
    const auto campoTotal = [this, rodape](const char *rotulo, const char *nome, bool leitura) {
        rodape->addWidget(new QLabel(QString::fromUtf8(rotulo), this));
        QLineEdit *e = EditBalcao(this, nome, leitura);
        e->setMaximumWidth(95);
        e->setAlignment(Qt::AlignRight);
        if (leitura) {
            // shown only: info colour, out of the tab order
            e->setFocusPolicy(Qt::NoFocus);
            e->setStyleSheet(QStringLiteral("QLineEdit { background-color: #FFFFE1; }"));
        }
        rodape->addWidget(e);
        return e;
    };
    EditVlTabela = campoTotal("Vl. Tabela", "EditVlTabela", true);
    EditTotalPercDesc = campoTotal("%Desc", "EditTotalPercDesc", false);
    EditVlDesc = campoTotal("(R$)Desc", "EditVlDesc", false);
    EditSubTotal = campoTotal("Sub-Total", "EditSubTotal", true);
    EditFrete = campoTotal("(+)Frete", "EditFrete", false);
    EditSeguro = campoTotal("(+)Seguro", "EditSeguro", false);
    EditVlTotal = campoTotal("Vl. Total", "EditVlTotal", true);
    EditVlTotalAtendido = campoTotal("Total.Atendido", "EditVlTotalAtendido", false);
    EditPeso = campoTotal("Peso", "EditPeso", true);
    LabelIndice = new QLabel(QStringLiteral("Índice"), this);
    LabelIndice->setObjectName(QStringLiteral("LabelIndice"));
    rodape->addWidget(LabelIndice);
    EditIndice = EditBalcao(this, "EditIndice");
    EditIndice->setMaximumWidth(95);
    EditIndice->setAlignment(Qt::AlignRight);
    rodape->addWidget(EditIndice);
    rodape->addStretch(1);
    bbDetalheBloqueio = new QToolButton(this);
    bbDetalheBloqueio->setObjectName(QStringLiteral("bbDetalheBloqueio"));
    bbDetalheBloqueio->setText(QStringLiteral("Detalhes"));
    rodape->addWidget(bbDetalheBloqueio);
    v->addLayout(rodape);
    connect(tbNovo, &QToolButton::clicked, this, [this] { tbNovoClick(); });
    connect(tbSair, &QToolButton::clicked, this, [this] { close(); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { tbGravarClick(); });
    connect(tbAlterar, &QToolButton::clicked, this, [this] { tbAlterarClick(); });
    connect(tbExcluir, &QToolButton::clicked, this, [this] { tbExcluirClick(); });
    connect(tbBuscar, &QToolButton::clicked, this, [this] { tbBuscarClick(); });
    connect(tbAutorizacao, &QToolButton::clicked, this, [this] { tbAutorizacaoClick(); });
    connect(tbImprPedido, &QToolButton::clicked, this, [this] { tbImprPedidoClick(); });
    connect(tbMapearPedido, &QToolButton::clicked, this, [this] { tbMapearPedidoClick(); });
    connect(tbCaixaBalcao, &QToolButton::clicked, this, [] { AbrirRotinaPorChave(QStringLiteral("formcaixabalcao")); });
    connect(bbDetalheBloqueio, &QToolButton::clicked, this, [this] { bbDetalheBloqueioClick(); });
    connect(sbCli, &QToolButton::clicked, this, [this] { sbCliClick(); });
    // the supervisor's grant is for a stored order being altered; the basket adds items to the
    // order being typed; the prints and the cashier's window (under its own rights) write nothing
    protegerAcao(tbAutorizacao, TDireito::Alterar);
    protegerAcao(sbCesta, TDireito::Gravar);
    for (QObject *leitura : {tbImprPedido, tbMapearPedido, tbCaixaBalcao}) declararSemGravacao(leitura);
    EditTotalPercDesc->installEventFilter(this);
    // editingFinished also comes when the focus merely passes through, so isModified separates an
    // entry from a visit. setText clears that mark, which means a value written by the window
    // itself is not applied as if it had been typed. The total fields below follow the same
    // pattern.
    connect(EditTotalPercDesc, &QLineEdit::editingFinished, this, [this] {
        if (EditTotalPercDesc->isModified()) AplicarPercentualCabecalho();
        EditTotalPercDesc->setModified(false);
    });
    connect(EditVlDesc, &QLineEdit::editingFinished, this, [this] {
        if (EditVlDesc->isModified()) AplicarValorCabecalho();
        EditVlDesc->setModified(false);
    });
    connect(EditVlTotalAtendido, &QLineEdit::editingFinished, this, [this] {
        if (EditVlTotalAtendido->isModified()) AplicarTotalAtendido();
        EditVlTotalAtendido->setModified(false);
    });
    connect(EditIndice, &QLineEdit::editingFinished, this, [this] {
        if (EditIndice->isModified()) GravarIndice();
        EditIndice->setModified(false);
    });
    // a new operation decides whether the order takes an index
    connect(EditOperacao, &QLineEdit::editingFinished, this, [this] {
        if (!EditOperacao->isModified() || m_ctx.pedido <= 0) return;
        // Cleared before the write: if that fails, the message takes the focus, and the exit it
        // causes must not bring the same entry here a second time.
        EditOperacao->setModified(false);
        try {
            GravarCabecalho();
        } catch (const Excecao &e) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
        }
        MostrarTotais();
    });
    connect(GradeItens, &QTableWidget::cellDoubleClicked, this, [this](int linha) { CarregarItemGrade(linha); });
    for (QLineEdit *e : {EditFrete, EditSeguro})
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            if (e->isModified()) GravarFreteSeguro();
            e->setModified(false);
        });
    // idClicked does not come from setChecked, so MostrarTotais can tick the stored freight type
    // without writing it back.
    connect(m_fretes, &QButtonGroup::idClicked, this, [this](int i) { EscolherTipoFrete(TiposFretePedidoBalcao()[size_t(i)].first); });
    // There is no isModified test here: while an order is open, the customer's checks run at each
    // exit of the field that leaves a code in it.
    connect(EditCliente, &QLineEdit::editingFinished, this, [this] { CarregarCliente(); });
    VincularListasCabecalho();
    connect(EditEmbalagem, &QLineEdit::editingFinished, this, [this] { CarregarPrecoProduto(); });
    // LocalizarProdutoDigitado may replace the typed text by the product's own code. The mark is
    // then off, so leaving the field again does not look that code up as a new entry.
    connect(EditProCod, &QLineEdit::editingFinished, this, [this] {
        if (EditProCod->isModified()) LocalizarProdutoDigitado();
        EditProCod->setModified(false);
    });
    connect(bbseta, &QToolButton::clicked, this, [this] { bbsetaClick(); });
    connect(sbCesta, &QToolButton::clicked, this, [this] { sbCestaClick(); });
    connect(m_situacoes, &QButtonGroup::idClicked, this,
            [this](int i) { EscolherSituacao(SituacoesPedidoBalcao()[size_t(i)].first); });
    EditProCod->installEventFilter(this);
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int p) {
        // A consultation is read when its tab opens, not with the order. The argument counts from
        // the first of these tabs: 0 for the seller's debit/credit, 1 for the customer's
        // statement, 2 for his purchases.
        if (p >= kPaginaConsultas) MostrarConsulta(p - kPaginaConsultas);
        // the header's tab opens on the consumer's name
        if (p == kPaginaPedido && EditNomeConsumidor->isEnabled()) EditNomeConsumidor->setFocus();
    });
    connect(GradeCompras, &QTableWidget::currentCellChanged, this, [this](int linha) {
        const QTableWidgetItem *it = linha >= 0 ? GradeCompras->item(linha, 0) : nullptr;
        // The invoice's key travels in the user data of the row's first cell, put there by
        // MostrarConsulta. A row without an item, or one whose key is not set yet, gives 0, and
        // the items grid is emptied without a query.
        const int nota = it ? it->data(Qt::UserRole).toInt() : 0;
        const std::vector<TItemCompraBalcao> itens = nota > 0 ? ItensCompraClienteBalcao(nota) : std::vector<TItemCompraBalcao>{};
        GradeItensCompra->setRowCount(int(itens.size()));
        for (int l = 0; l < int(itens.size()); ++l) {
            const TItemCompraBalcao &i = itens[size_t(l)];
            const QStringList t{QString::number(i.produto), i.descricao, i.unidade, i.quantidade.paraTextoBR(2), i.unitario.paraTextoBR(2), i.valor.paraTextoBR(2)};
            for (int c = 0; c < int(t.size()); ++c) GradeItensCompra->setItem(l, c, new QTableWidgetItem(t[c]));
        }
    });
    connect(EditPercDescAplicado, &QLineEdit::editingFinished, this, [this] {
        // the discount typed shown as the value it is ("4" reads "4,00")
        const Decimal percentual = LerNumeroDigitado(EditPercDescAplicado->text());
        if (m_linha.encontrado) EditPercDescAplicado->setText(percentual.paraTextoBR(2));
        // Discount and sale value are two views of one price: leaving either field rewrites the
        // other from m_linha.preco. setText emits no editingFinished, so the two handlers do not
        // set each other off.
        EditVlVenda->setText(VendaComDesconto(m_linha.preco, percentual).paraTextoBR(2));
        MostrarValoresItem();
    });
    connect(EditVlVenda, &QLineEdit::editingFinished, this, [this] {
        EditPercDescAplicado->setText(PercentualAplicado(m_linha.preco, LerNumeroDigitado(EditVlVenda->text())).paraTextoBR(2));
        MostrarValoresItem();
    });
    // textEdited comes from typing alone, at each keystroke: entering 12 has the bands examined
    // for 1 and then for 12. Quantities written by code do not pass here, which is why IncluirItem
    // examines them again.
    connect(EditQtde, &QLineEdit::textEdited, this, [this] {
        AplicarFaixaQuantidade();
        MostrarValoresItem();
    });
    connect(bbDescQtde, &QToolButton::clicked, this, [this] { bbDescQtdeClick(); });
    connect(bbPro, &QToolButton::clicked, this, [this] { bbProClick(); });
    connect(bbOrigemPreco, &QToolButton::clicked, this, [this] { bbOrigemPrecoClick(); });
    connect(EditQtde, &QLineEdit::returnPressed, this, [this] { IncluirItem(); });
    // Return in the discount and the sale value moves on to the next field, as Tab does
    connect(EditPercDescAplicado, &QLineEdit::returnPressed, this, [this] { EditVlVenda->setFocus(Qt::TabFocusReason); });
    connect(EditVlVenda, &QLineEdit::returnPressed, this, [this] { EditQtde->setFocus(Qt::TabFocusReason); });
    // a seller, plan or charge type typed or chosen passes its own checks first
    connect(EditEmpresa, &QLineEdit::editingFinished, this, [this] {
        if (EditEmpresa->isModified()) EmpresaEscolhida();
        EditEmpresa->setModified(false);
    });
    connect(EditRca, &QLineEdit::editingFinished, this, [this] {
        if (EditRca->isModified()) VendedorEscolhido();
        EditRca->setModified(false);
    });
    connect(EditPlano, &QLineEdit::editingFinished, this, [this] {
        // Qt calls slots in the order they were connected, and this one precedes the refresh of
        // the descriptions. A code refused and cleared here therefore gets an empty description
        // there.
        if (EditPlano->isModified()) PlanoEscolhido();
        EditPlano->setModified(false);
    });
    connect(EditCobranca, &QLineEdit::editingFinished, this, [this] {
        if (EditCobranca->isModified()) CobrancaEscolhida();
        EditCobranca->setModified(false);
    });
    // the seller's and the customer's tabs wait for a seller and a customer
    for (int p = kPaginaConsultas; p < PageControl->count(); ++p) PageControl->setTabVisible(p, false);
    // the descriptions follow every code left, after its checks
    for (QLineEdit *e : {EditEmpresa, EditRca, EditCliente, EditOperacao, EditPlano, EditCobranca})
        connect(e, &QLineEdit::editingFinished, this, [this] { MostrarDescricoesCabecalho(); });
    // With no order open this greys the totals and leaves "&Novo" and "&Buscar" as the way to
    // start.
    HabilitarTotais();
    resize(1280, 690);
}

// Reads the codes from the fields, not from the stored order, so the descriptions also follow
// codes not yet written. An empty or non-numeric code counts as 0.
void TFormPVBalcao::MostrarDescricoesCabecalho()
{
    TCodigosCabecalhoBalcao c;
    c.empresa = EditEmpresa->text().trimmed().toInt();
    c.rca = EditRca->text().trimmed().toInt();
    c.cliente = EditCliente->text().trimmed().toInt();
    c.operacao = EditOperacao->text().trimmed().toInt();
    c.plano = EditPlano->text().trimmed().toInt();
    c.cobranca = EditCobranca->text().trimmed().toInt();
    TDescricoesCabecalhoBalcao d;
    // A failed query leaves d as it was built, so the descriptions go blank rather than keep the
    // texts of earlier codes.
    try {
        d = DescricoesCabecalhoBalcao(c);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    const std::pair<QLineEdit *, const QString *> campos[] = {{EditEmpDes, &d.empresa}, {EditRcaDes, &d.rca},       {EditCliDes, &d.cliente},   {EditCNPJCPF, &d.documento},
                                                              {EditFantasia, &d.fantasia}, {EditLimite, &d.limite},    {EditCredito, &d.credito},
                                                              {EditOPNFDes, &d.operacao},  {EditPPDes, &d.plano},      {EditPrazoMedio, &d.prazoMedio},
                                                              {EditTCDes, &d.cobranca}};
    for (const auto &[edit, texto] : campos) edit->setText(*texto);
    // F7 for a seller who uses the flexible debit/credit; F8 and F9 for a customer other than
    // the company's default consumer
    try {
        // When the context carries no company, the logged one decides which customer counts as the
        // default consumer.
        const int empresa = m_ctx.empresa > 0 ? m_ctx.empresa : int(EmpresaAtual);
        const bool cliente = c.cliente > 0 && c.cliente != ConsumidorPadraoBalcao(empresa);
        PageControl->setTabVisible(kPaginaConsultas, VendedorUsaDebitoCreditoBalcao(c.rca));
        PageControl->setTabVisible(kPaginaConsultas + 1, cliente);
        PageControl->setTabVisible(kPaginaConsultas + 2, cliente);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// Offers to resume an order that this user left in typing in the logged company. Nothing changes
// if there is none; a refusal gives that order up.
void TFormPVBalcao::VerificarPedidoDigitacao()
{
    // an order left in typing is a new order: taken up, or given up, only by who may insert
    if (!permiteAcao(TDireito::Incluir)) return;
    const PedidoEmDigitacao p = PedidoBalcaoEmDigitacao(EmpresaAtual, ParceiroUsuarioLogado);
    if (p.pedido <= 0) return;
    if (MostrarMensagem(PerguntaRecuperarPedido(p), tmConfirmacao) != mrYes) {
        // The true says that the order was a new one, the part m_novoGravado plays in Desistir.
        DesistirPedidoBalcao(p.empresa, p.pedido, true, ParceiroUsuarioLogado);
        return;
    }
    // Set before anything is shown: from here on the number in the context makes the other methods
    // treat the window as in edit.
    m_ctx = ContextoItemPedido(p.pedido, p.empresa);
    m_status.clear();
    // The resumed order still counts as new: DireitoEdicao asks for the right to insert, and the
    // save is passed on as an insertion.
    m_novoGravado = true;
    m_rcaFixo = CarregarPadroesBalcao(p.empresa, ParceiroUsuarioLogado).rcaFixo;
    // taken up as "&Alterar" takes an order: the clerk's edit marker on it
    MarcarEdicaoUsuario(true, QStringLiteral("pedido"), p.pedido, ParceiroUsuarioLogado);
    auto q = AbrirConsulta(QStringLiteral("select pvrcaparcod, pvcliparcod, pvopnfcod, pvplpgcod, pvtccod from pv where pvcod = :0"), p.pedido);
    // setText emits no editingFinished, so the stored codes return without their checks. Run here,
    // the check of the plan would clear the charge type.
    EditEmpresa->setText(QString::number(p.empresa));
    EditRca->setText(q->texto(QStringLiteral("pvrcaparcod")));
    EditCliente->setText(q->texto(QStringLiteral("pvcliparcod")));
    EditOperacao->setText(q->texto(QStringLiteral("pvopnfcod")));
    EditPlano->setText(q->texto(QStringLiteral("pvplpgcod")));
    EditCobranca->setText(q->texto(QStringLiteral("pvtccod")));
    AtualizarItens();
    CarregarObservacoes();
}

// Opens a new order, fills in the configured defaults and leaves the focus on the first header
// code still missing.
void TFormPVBalcao::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    // The number is obtained before anything is typed, because the header, the items and the
    // totals are all written against an existing order.
    const int pedido = NovoPedidoBalcao(EmpresaAtual, ParceiroUsuarioLogado);
    m_ctx = ContextoItemPedido(pedido, EmpresaAtual);
    m_status.clear();
    m_novoGravado = true;
    for (QLineEdit *e : {EditRca, EditCliente, EditOperacao, EditPlano, EditCobranca}) e->clear();
    EditEmpresa->setText(QString::number(m_ctx.empresa));
    LimparEditor();
    // the company's defaults: seller, consumer, operation, and with a consumer plan and charge type
    const TPadroesBalcao padroes = CarregarPadroesBalcao(m_ctx.empresa, ParceiroUsuarioLogado);
    // The seller is locked only when there is one to lock. Without the second condition an empty
    // read-only field would leave the order with no way to get its seller.
    m_rcaFixo = padroes.rcaFixo && padroes.rca > 0;
    const auto codigo = [](int c) { return c > 0 ? QString::number(c) : QString(); };
    EditRca->setText(codigo(padroes.rca));
    EditOperacao->setText(codigo(padroes.operacao));
    EditPlano->setText(codigo(padroes.plano));
    EditCobranca->setText(codigo(padroes.cobranca));
    EditCliente->setText(codigo(padroes.cliente));
    if (!padroes.aviso.isEmpty()) MostrarMensagem(padroes.aviso, tmAdvertencia);
    // Runs after the other defaults are in place: CarregarCliente fills the plan and the operation
    // only where they are empty, so the company's choices prevail over the customer's.
    if (padroes.cliente > 0) CarregarCliente();
    AtualizarItens();
    CarregarObservacoes();
    // the header first: focus on the first of its codes still empty, else the consumer's name
    PageControl->setCurrentIndex(kPaginaPedido);
    QLineEdit *foco = EditNomeConsumidor;
    for (QLineEdit *e : {EditRca, EditCliente, EditOperacao, EditPlano, EditCobranca})
        if (e->text().trimmed().isEmpty()) {
            foco = e;
            break;
        }
    foco->setFocus();
}

// Brings the stored header up to date with the fields and refreshes m_ctx. Anything that prices or
// checks against the stored order calls this first.
void TFormPVBalcao::GravarCabecalho()
{
    // written only when it changed since the last write: each product typed passes here
    const std::array<int, 6> cabecalho{m_ctx.pedido, EditRca->text().toInt(), EditCliente->text().toInt(), EditOperacao->text().toInt(),
                                       EditPlano->text().toInt(), EditCobranca->text().toInt()};
    // The order's number takes part in the comparison, so the codes written for one order do not
    // pass for another's. Several paths also set m_cabecalhoGravado to zeros, which no open order
    // matches, to force the next write.
    if (cabecalho == m_cabecalhoGravado) return;
    ExecutarComando(QStringLiteral("update pv set pvrcaparcod = :0, pvcliparcod = :1, pvopnfcod = :2, pvplpgcod = :3, pvtccod = :4 "
                                   "where pvcod = :5 and pvempparcod = :6"),
                    {cabecalho[1], cabecalho[2], cabecalho[3], cabecalho[4], cabecalho[5], m_ctx.pedido, m_ctx.empresa});
    // an operation other than a management one takes no index
    AjustarIndiceOperacaoBalcao(m_ctx.pedido, m_ctx.empresa);
    // Read again after the update, so that what the context carries, such as the price book,
    // belongs to the codes just written and not to the previous ones.
    m_ctx = ContextoItemPedido(m_ctx.pedido, m_ctx.empresa);
    // Recorded last: an exception in any step above leaves the old value, and the next call writes
    // again.
    m_cabecalhoGravado = cabecalho;
}

// Puts the customer through his checks, completes the header from his registration and stores it.
// True means the header was written; a refusal leaves the field empty.
bool TFormPVBalcao::CarregarCliente()
{
    if (m_ctx.pedido <= 0 || EditCliente->text().trimmed().isEmpty()) return false;
    try {
        // The status and the charge type take part in the check, so the same customer can be
        // examined again with another result when either of them changes, as EscolherSituacao
        // does.
        const ClienteBalcao c = VerificarClienteBalcao(EditCliente->text().toInt(), m_ctx.empresa, m_ctx.statusPedido, EditCobranca->text().toInt());
        TratarPendenciaFinanceira(c.pendencia);
        if (BloqueioGrupoClienteHabilitado(m_ctx.empresa)) {
            // the group's pending titles: a blocked group, or No to carrying on, refuses silently
            const TAnaliseGrupoCliente g = AnalisarGrupoCliente(EditCliente->text().toInt(), this);
            if (g.bloqueado
                || (g.pendencias && MostrarMensagem(QStringLiteral("Deseja continuar com a venda para esse cliente?"), tmConfirmacao) != mrYes)) {
                EditCliente->clear();
                return false;
            }
        }
        // A plan already typed or taken from the defaults is kept; the operation below follows the
        // same rule.
        if (c.plano > 0 && EditPlano->text().isEmpty()) EditPlano->setText(QString::number(c.plano));
        // the customer's own charge type unless his first one is a bank slip
        const int cobranca = CobrancaPadraoClienteBalcao(EditCliente->text().toInt(), EditCobranca->text().toInt());
        EditCobranca->setText(cobranca > 0 ? QString::number(cobranca) : QString());
        if (c.operacao > 0 && EditOperacao->text().isEmpty()) EditOperacao->setText(QString::number(c.operacao));
        // Written before the redraw, because AtualizarItens reads the totals and the customer's
        // names from the database and would show the previous customer.
        GravarCabecalho();
        AtualizarItens();
        return true;
    } catch (const Excecao &e) {
        // Cleared ahead of the message: the box takes the focus, and the exit this causes has to
        // find the field empty, or the same customer would be checked and refused over again.
        EditCliente->clear();
        MostrarMensagem(e.mensagem(), tmInformacao);
        return false;
    }
}

// Checks the one header code that holds the focus, whose exit may not have run: clicking a tool
// button does not by itself take the focus from the field. With the focus elsewhere, or the field
// empty, there is nothing to check and the result is true.
bool TFormPVBalcao::ValidarCodigoFocado()
{
    const struct {
        QLineEdit *edit;
        TCampoLookupPedido campo;
        const char *rotulo;
    } codigos[] = {{EditEmpresa, TCampoLookupPedido::Empresa, "Empresa"},
                   {EditRca, TCampoLookupPedido::Rca, "Vendedor"},
                   {EditCliente, TCampoLookupPedido::Cliente, "Cliente"},
                   {EditOperacao, TCampoLookupPedido::Operacao, "Operação da Nota Fiscal"},
                   {EditPlano, TCampoLookupPedido::Plano, "Plano"},
                   {EditCobranca, TCampoLookupPedido::Cobranca, "Cobrança"}};
    for (const auto &c : codigos) {
        if (focusWidget() != c.edit || c.edit->text().trimmed().isEmpty()) continue;
        const TContextoLookupPedido contexto = ContextoLookupBalcao();
        bool existe = false;
        try {
            // The typed text is the first parameter, ahead of those for the narrowing conditions.
            // The SQL comes from the same builder as the lists, so a code that the current
            // customer, plan or operation rules out counts as nonexistent.
            existe = ExisteRegistro(SQLLookupPedido(c.campo, slDescricao, contexto),
                                    QVariantList{c.edit->text().trimmed()} + ParametrosLookupPedido(c.campo, contexto));
        } catch (const ErroBanco &e) {
            // In PostgreSQL 22P02 is text that cannot be read as the column's type and 22003 a
            // number out of range. Entries such as "abc" or a number too long are thus reported as
            // nonexistent codes, while other database errors go on to the caller.
            if (e.sqlstate() != QLatin1String("22P02") && e.sqlstate() != QLatin1String("22003")) throw;
        }
        if (existe) return true;
        MostrarMensagem(MensagemCodigoInexistente(QString::fromUtf8(c.rotulo)), tmAdvertencia);
        c.edit->setFocus();
        return false;
    }
    return true;
}

// True lets the sale go on: nothing was flagged, or the debt may be negotiated and the clerk said
// Yes. Otherwise the reason and then the analysis window are shown, and the charge type is cleared
// so that another has to be chosen.
bool TFormPVBalcao::TratarPendenciaFinanceira(const PendenciaCliente &p)
{
    if (!p.sinalizado) return true;
    if (p.aceitaNegociacao && MostrarMensagem(PerguntaNegociacaoBalcao, tmConfirmacao) == mrYes) return true;
    MostrarMensagem(p.motivo, tmAdvertencia);
    TFormExt analise(EditCliente->text().toInt(), m_ctx.empresa, this);
    analise.exec();
    EditCobranca->clear();
    EditTCDes->clear();
    return false;
}

// The notice about the seller does not refuse him: the code stays in the field whatever it says.
void TFormPVBalcao::VendedorEscolhido()
{
    if (m_ctx.pedido <= 0) return;
    const QString aviso = AvisoVendedorBalcao(EditRca->text().toInt());
    if (!aviso.isEmpty()) MostrarMensagem(aviso, tmInformacao);
    // the debit/credit column follows the seller
    MostrarItens();
}

// Applies to a typed plan the condition ListarCabecalho sets for its list: the customer comes
// first.
bool TFormPVBalcao::PlanoEscolhido()
{
    if (m_ctx.pedido <= 0 || EditPlano->text().trimmed().isEmpty()) return false;
    if (EditCliente->text().trimmed().toInt() <= 0) {
        EditPlano->clear();
        MostrarMensagem(QStringLiteral("Informe o Cliente"), tmAdvertencia);
        EditCliente->setFocus();
        return false;
    }
    // the charge type is chosen again for the new plan
    EditCobranca->clear();
    EditTCDes->clear();
    return true;
}

// Checks a charge type in dependency order: customer, plan, the slip's minimum, the seller's
// commission, then the customer's debts. The first refusal ends it.
bool TFormPVBalcao::CobrancaEscolhida()
{
    if (m_ctx.pedido <= 0 || EditCobranca->text().trimmed().isEmpty()) return false;
    // The field is cleared before the message, so that an exit caused by the box finds no code to
    // check. The focus goes to whatever is missing, which may be another field.
    const auto recusar = [this](const QString &mensagem, QLineEdit *foco, bool informacao) {
        EditCobranca->clear();
        EditTCDes->clear();
        if (!mensagem.isEmpty()) MostrarMensagem(mensagem, informacao ? tmInformacao : tmAdvertencia);
        foco->setFocus();
        return false;
    };
    if (EditCliente->text().trimmed().toInt() <= 0) return recusar(QStringLiteral("Informe o Cliente"), EditCliente, false);
    if (EditPlano->text().trimmed().toInt() <= 0) return recusar(QStringLiteral("Informe o Plano de Pagamento"), EditPlano, false);
    const int cobranca = EditCobranca->text().toInt();
    try {
        // Stored first, since the check of the minimum is given only the order, the company and
        // the charge type and depends on the order for the rest.
        GravarCabecalho();
        const QString minimo = AvisoMinimoBoletoAprovacao(m_ctx.pedido, m_ctx.empresa, cobranca);
        // A notice only; the charge type is kept and the checks go on.
        if (!minimo.isEmpty()) MostrarMensagem(minimo, tmInformacao);
        const QString comissao = RecusaComissaoCobrancaBalcao(EditRca->text().toInt(), cobranca);
        if (!comissao.isEmpty()) return recusar(comissao, EditCobranca, true);
        // A situation chosen in the window and not yet saved takes precedence over the stored one.
        // An empty m_status means that none was chosen.
        const QString status = m_status.isEmpty() ? m_ctx.statusPedido : m_status;
        // TratarPendenciaFinanceira has already shown the reason and cleared the code when it
        // answers false, so recusar is not called again.
        if (!TratarPendenciaFinanceira(VerificarPendenciasCliente(EditCliente->text().toInt(), status, m_ctx.empresa, cobranca))) return false;
    } catch (const Excecao &e) {
        return recusar(e.mensagem(), EditCobranca, false);
    }
    return true;
}

// The gate before any product: collects the header from the fields and lets ValidarCabecalhoBalcao
// throw at what is missing or wrong. On refusal the product is given up and the clerk is taken to
// the field concerned.
bool TFormPVBalcao::ValidarCabecalhoItem()
{
    TCabecalhoBalcao cabecalho;
    cabecalho.pedido = m_ctx.pedido;
    cabecalho.empresa = m_ctx.empresa;
    cabecalho.rca = EditRca->text().toInt();
    cabecalho.cliente = EditCliente->text().toInt();
    cabecalho.operacao = EditOperacao->text().toInt();
    cabecalho.plano = EditPlano->text().toInt();
    cabecalho.cobranca = EditCobranca->text().toInt();
    try {
        ValidarCabecalhoBalcao(cabecalho);
    } catch (const ErroPVBalcao &e) {
        // Emptied before the page changes: leaving the items tab takes the focus from these
        // fields, and their exits would otherwise load the product again.
        EditProCod->clear();
        EditProCod->setModified(false);   // its exit does not look the product up again
        EditEmbalagem->clear();
        PageControl->setCurrentIndex(kPaginaPedido);
        // The error names its field. A name not listed here, and not only the customer's own,
        // leads to the customer.
        QLineEdit *campo = e.campo() == QLatin1String("rca")        ? EditRca
                           : e.campo() == QLatin1String("operacao") ? EditOperacao
                           : e.campo() == QLatin1String("plano")    ? EditPlano
                           : e.campo() == QLatin1String("cobranca") ? EditCobranca
                                                                    : EditCliente;
        // Has to come after the page change, whose handler puts the focus on the consumer's name
        // and would override this one.
        campo->setFocus();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    return true;
}

// The header is validated before the search opens, as the products found there are meant for this
// order's customer, plan and charge type.
bool TFormPVBalcao::bbProClick()
{
    if (m_ctx.pedido <= 0 || !ValidarCabecalhoItem()) return false;
    AbrirBuscaProdutoBalcao(*this);
    return true;
}

// Turns the product and packaging codes into a priced line in m_linha and fills the editor from
// it. It returns false without a message when a code is missing or a load is already running.
bool TFormPVBalcao::CarregarPrecoProduto()
{
    if (m_ctx.pedido <= 0) return false;
    // the refusal's message moves the focus: the packaging's own exit must not load (and
    // refuse) the same product again behind it
    if (m_carregandoPreco || EditProCod->text().trimmed().isEmpty() || EditEmbalagem->text().trimmed().isEmpty()) return false;
    // The destructor puts the old value back on every way out, exceptions included, so the guard
    // cannot stay on.
    const QScopedValueRollback carregando(m_carregandoPreco, true);
    // the header first: a refusal goes back to it, the product given up
    if (!ValidarCabecalhoItem()) return false;
    try {
        // Pricing receives only m_ctx, which this call refreshes when the header changed. Priced
        // earlier, the product would follow the previous customer or plan.
        GravarCabecalho();
        m_linha = CarregarPrecoProdutoBalcao(m_ctx, EditProCod->text().toInt(), EditEmbalagem->text().toInt());
        EditVlProduto->setText(m_linha.preco.paraTextoBR(2));
        EditVlVenda->setText(m_linha.venda.paraTextoBR(2));
        // Worked out from the two prices rather than set to zero, so a sale price that already
        // differs from the table price is shown with its percentage.
        EditPercDescAplicado->setText(PercentualAplicado(m_linha.preco, m_linha.venda).paraTextoBR(2));
        // A quantity typed beforehand is kept. The default has to be in the field before
        // AplicarFaixaQuantidade, which reads it from there.
        if (EditQtde->text().isEmpty()) EditQtde->setText(QStringLiteral("1"));
        m_faixas = FaixasDescontoQuantidade(m_ctx, m_linha.produto, m_linha.embalagem);
        // The band memory starts afresh with each product; kept, it would compare the new quantity
        // with the bands of the product before.
        m_faixa = 0;
        m_faixaAplicada = false;
        m_faixaAtual = {};
        AplicarFaixaQuantidade();
        MostrarDadosProduto();
        // the product loaded (by Enter or by leaving the code), the discount is typed next
        if (EditPercDescAplicado->isEnabled()) {
            EditPercDescAplicado->setFocus();
            EditPercDescAplicado->selectAll();
        }
        return true;
    } catch (const Excecao &e) {
        // With both codes empty, the exits that follow the message find nothing to load.
        EditProCod->clear();
        EditEmbalagem->clear();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
}

// Copies the editor into a temporary item, lets the band rules change it, and writes the sale
// value, the percentage and the band back. m_faixaAplicada and m_faixaAtual carry the state from
// one keystroke to the next.
void TFormPVBalcao::AplicarFaixaQuantidade()
{
    if (!m_linha.encontrado || m_faixas.empty()) return;
    ItemBalcao item;
    item.quantidade = EditQtde->text();
    item.precoProduto = m_linha.preco;
    item.venda = LerNumeroDigitado(EditVlVenda->text());
    item.percAplicado = LerNumeroDigitado(EditPercDescAplicado->text());
    item.faixa = m_faixa;
    // a band moves the sale only when the quantity enters another one: a discount typed
    // within the band stays, and one a band replaces is told
    const QString aviso = AplicarFaixaQuantidadeDigitadaBalcao(m_faixas, item, m_faixaAplicada, m_faixaAtual);
    m_faixa = item.faixa;
    EditVlVenda->setText(item.venda.paraTextoBR(2));
    EditPercDescAplicado->setText(item.percAplicado.paraTextoBR(2));
    // Band 0 stands for no band and is shown as an empty field.
    EditDescQtdeCod->setText(m_faixa > 0 ? QString::number(m_faixa) : QString());
    if (!aviso.isEmpty()) MostrarMensagem(aviso, tmInformacao);
}

// Stores the product in the editor as an item. Validation reports a refusal by throwing, and the
// editor then keeps its contents for the clerk to correct.
bool TFormPVBalcao::IncluirItem()
{
    if (m_ctx.pedido <= 0 || !m_linha.encontrado) return false;
    // Repeated here for quantities that were not typed, such as the default 1 or that of an item
    // being altered, which raise no textEdited.
    AplicarFaixaQuantidade();
    ItemBalcao item;
    item.faixa = m_faixa;
    item.produto = m_linha.produto;
    item.embalagem = m_linha.embalagem;
    item.quantidade = EditQtde->text();
    item.precoProduto = m_linha.preco;
    item.venda = LerNumeroDigitado(EditVlVenda->text());
    item.percAplicado = LerNumeroDigitado(EditPercDescAplicado->text());
    try {
        // the company's item settings and the user's right, read once as the window opens them
        if (m_confItemEmpresa != m_ctx.empresa) {
            // Kept together with the company it belongs to, so moving the order to another company
            // reads it again. A setting changed elsewhere in the meantime is not seen by this
            // window.
            m_confItem = LerConfItemPedido(m_ctx.empresa);
            m_confItemEmpresa = m_ctx.empresa;
        }
        const TConfItemPedido &conf = m_confItem;
        // Questions go to the clerk through the callback. The result tells whether the discount
        // has to be authorised, and the item is stored in that case too, with the request passed
        // on to GravarItem.
        const bool requisitar = ValidarItem(m_ctx, conf, item, m_linha, m_faixas,
                                            [](const QString &t) { return MostrarMensagem(t, tmConfirmacao) == mrYes; });
        GravarItem(m_ctx, conf, item, m_linha, requisitar);
        if (requisitar)
            MostrarMensagem(QStringLiteral("Foi envidada uma solicitação para autorização de desconto.\r\nAguarde aprovação."), tmInformacao);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    // Reached only after a successful write. The grid and the totals are then read from the
    // database, and the focus returns to the code for the next product.
    LimparEditor();
    AtualizarItens();
    EditProCod->setFocus();
    return true;
}

// Gives up the order in edit and empties the window. closeEvent passes false, as its own question
// has already been answered.
void TFormPVBalcao::Desistir(bool perguntar)
{
    if (m_ctx.pedido <= 0) return;
    if (perguntar && MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes) return;
    try {
        // m_novoGravado tells the routine whether a new order is being dropped or only the
        // alteration of a stored one.
        DesistirPedidoBalcao(m_ctx.empresa, m_ctx.pedido, m_novoGravado, ParceiroUsuarioLogado);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        // On failure the order stays in edit with its context and fields untouched, so the clerk
        // can try again.
        return;
    }
    m_ctx = TContextoItemPedido();
    m_cabecalhoGravado = {};
    m_novoGravado = false;
    // the window empties: no order shown any more, so nothing to alter or exclude under a
    // header that was typed for the order given up
    m_pedidoMostrado = 0;
    for (QLineEdit *e : {EditEmpresa, EditRca, EditCliente, EditOperacao, EditPlano, EditCobranca, EditNomeConsumidor, EditCPFConsumidor}) e->clear();
    LimparEditor();
    // With the context already reset, these two clear the grid, the totals and the observations
    // instead of reading an order.
    AtualizarItens();
    CarregarObservacoes();
}

// Empties the editor and the state behind it. clear() raises neither editingFinished nor
// textEdited, so no handler works on a half-emptied editor.
void TFormPVBalcao::LimparEditor()
{
    for (QLineEdit *e : {EditProCod, EditEmbalagem, EditVlProduto, EditPercDescAplicado, EditVlVenda, EditQtde}) e->clear();
    // A line without a product found is what makes IncluirItem refuse and MostrarValoresItem show
    // nothing.
    m_linha = TProdutoPedido();
    m_faixas.clear();
    m_faixa = 0;
    m_faixaAplicada = false;
    m_faixaAtual = {};
    MostrarDadosProduto();
}

// Shows the data of m_linha, and serves as the clearing routine when no product is loaded.
void TFormPVBalcao::MostrarDadosProduto()
{
    const bool produto = m_linha.encontrado;
    // Every text passes through here, so without a product the fields turn blank instead of
    // showing zeros.
    const auto texto = [produto](const QString &t) { return produto ? t : QString(); };
    EditProDes->setText(texto((m_linha.descricao + QLatin1Char(' ') + m_linha.marca).trimmed()));
    EditEmbDes->setText(texto(m_linha.embalagemDescricao));
    EditMaster->setText(texto(m_linha.master));
    EditUn->setText(texto(m_linha.unidade));
    EditEstoqueGerencial->setText(texto(m_linha.disponivel.paraTextoBR(2)));
    EditEstoqueContabil->setText(texto(m_linha.estoqueLoja2.paraTextoBR(2)));
    EditPercDesc->setText(texto(m_linha.percDesc.paraTextoBR(2)));
    EditPercAum->setText(texto(m_linha.percAum.paraTextoBR(2)));
    EditPromocao->setText(texto(m_linha.promocao > 0 ? QString::number(m_linha.promocao) : QStringLiteral("0")));
    EditDescQtdeCod->setText(produto && m_faixa > 0 ? QString::number(m_faixa) : QString());
    bbDescQtde->setEnabled(produto && !m_faixas.empty());
    MostrarValoresItem();
}

// Recalculates the unit and final values from what the editor holds at this moment. Nothing is
// stored: the insertion record is a local, filled only for the calculation.
void TFormPVBalcao::MostrarValoresItem()
{
    if (!m_linha.encontrado) {
        EditVlUnit->clear();
        EditPviVlFinal->clear();
        return;
    }
    TInsercaoItemBalcao d;
    d.ctx = m_ctx;
    d.linha = m_linha;
    d.item.produto = m_linha.produto;
    d.item.embalagem = m_linha.embalagem;
    d.item.precoProduto = m_linha.preco;
    d.item.venda = LerNumeroDigitado(EditVlVenda->text());
    d.item.quantidade = EditQtde->text();
    EditVlUnit->setText(ValorUnitarioItem(d).paraTextoBR(2));
    try {
        EditPviVlFinal->setText(CalcularSTIPI(d).paraTextoBR(2));
    } catch (const Excecao &) {
        // Left blank without a message, since this runs at each keystroke of the quantity and a
        // box would interrupt the typing every time.
        EditPviVlFinal->clear();
    }
}

void TFormPVBalcao::bbDescQtdeClick()
{
    MostrarMensagem(TextoFaixasDescontoQtde(m_faixas), tmInformacao);
}

// A text from FaltaOrigemPrecoBalcao says which entry is missing and ends the call.
bool TFormPVBalcao::bbOrigemPrecoClick()
{
    const QString falta = FaltaOrigemPrecoBalcao(EditRca->text().toInt(), EditCliente->text().toInt(), EditPlano->text().toInt(),
                                                 EditProCod->text().toInt(), EditEmbalagem->text().toInt());
    if (!falta.isEmpty()) {
        MostrarMensagem(falta, tmAdvertencia);
        return false;
    }
    // The explanation was stored in m_linha when the price was loaded; no price is worked out
    // again here.
    MostrarMensagem(m_linha.mensagem, tmInformacao);
    return true;
}

// Ticks the button of the chosen situation, or of the stored one while none was chosen. A status
// outside the list leaves the buttons as they are, and setChecked does not raise idClicked, so
// EscolherSituacao is not called back.
void TFormPVBalcao::MostrarSituacao()
{
    const QString status = m_status.isEmpty() ? m_ctx.statusPedido : m_status;
    const auto &s = SituacoesPedidoBalcao();
    for (int i = 0; i < int(s.size()); ++i)
        if (s[size_t(i)].first == status) m_situacoes->button(i)->setChecked(true);
}

// Holds the chosen situation in m_status until the save. The result tells whether the customer
// passes under it, not whether the choice was kept.
bool TFormPVBalcao::EscolherSituacao(const QString &status)
{
    if (m_ctx.pedido <= 0) return false;
    try {
        VerificarSituacaoEscolhidaBalcao(status);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        // The click has already moved the button, so the status returns to the stored one and
        // MostrarSituacao moves the button back with it.
        m_status = m_ctx.statusPedido;
        MostrarSituacao();
        return false;
    }
    m_status = status;
    MostrarSituacao();
    if (EditCliente->text().trimmed().isEmpty()) return true;
    // the customer's checks again for the status chosen; the save's own checks decide
    try {
        const ClienteBalcao c = VerificarClienteBalcao(EditCliente->text().toInt(), m_ctx.empresa, status, EditCobranca->text().toInt());
        if (!c.pendencia.sinalizado) return true;
        // The choice stands in spite of the message: m_status keeps the new status, and only the
        // focus and the result point to the customer.
        MostrarMensagem(c.pendencia.motivo, tmInformacao);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
    }
    EditCliente->setFocus();
    return false;
}

// Fields become read-only rather than disabled, so their codes can still be selected and copied.
// ListarCabecalho looks at the same flag, which keeps a locked code from being changed through its
// list.
void TFormPVBalcao::HabilitarCabecalho()
{
    // the header is typed on a new order, and on an order being altered where the company
    // lets the plan change (conf_altera_pp)
    const bool editavel = m_ctx.pedido > 0 && (m_novoGravado || AlteraPlanoBalcao(m_ctx.empresa));
    // a promotion was priced for this operation, plan and charge type: they stay while an item
    // carries one; the company moves only with an order still without items
    const bool promocao = editavel && PedidoPossuiItemPromocao(m_ctx.pedido, m_ctx.empresa);
    // Asked of the database and not of the grid, because AtualizarItens calls this method before
    // the grid is filled again.
    const bool semItens = m_ctx.pedido > 0
                          && !ExisteRegistro(QStringLiteral("select 1 from pvi where pvipvcod = :0 and pvipvempparcod = :1"), {m_ctx.pedido, m_ctx.empresa});
    for (QLineEdit *e : {EditOperacao, EditPlano, EditCobranca}) e->setReadOnly(!editavel || promocao);
    for (QToolButton *b : {bbOPNF, bbPP, bbTC}) b->setEnabled(editavel && !promocao);
    EditEmpresa->setReadOnly(!(editavel && !promocao && semItens));
    // the configured seller, or the logged one who is a seller, stays the order's
    EditRca->setReadOnly(!(editavel && !m_rcaFixo));
    bbEmp->setEnabled(editavel && !promocao && semItens);
    // the generic consumer without a document ("*") may be replaced at any time while editing
    const bool consumidorGenerico =
        m_ctx.pedido > 0
        && ValorTexto(SelecionarValor(QStringLiteral("select coalesce(parcnpjcpf, '') from par where parcod = :0"), EditCliente->text().trimmed().toInt()))
                   .trimmed()
               == QLatin1String("*");
    EditCliente->setReadOnly(!(editavel || consumidorGenerico));
    bbCli->setEnabled(editavel || consumidorGenerico);
}

// Moves the order to another company. The right asked for depends on whether the order is new or
// being altered.
bool TFormPVBalcao::EmpresaEscolhida()
{
    if (m_ctx.pedido <= 0 || !exigirDireito(DireitoEdicao())) return false;
    const int nova = EditEmpresa->text().trimmed().toInt();
    if (nova == m_ctx.empresa) return true;
    try {
        // The company is part of the condition in the statements that read and write the order.
        // The move is therefore made by a routine of its own, under the old company, before the
        // context is read under the new one.
        TrocarEmpresaPedidoBalcao(m_ctx.pedido, m_ctx.empresa, nova);
    } catch (const Excecao &e) {
        // The old code and its description return before the message, so that what is on screen
        // agrees with the context again.
        EditEmpresa->setText(QString::number(m_ctx.empresa));
        MostrarDescricoesCabecalho();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        EditEmpresa->setFocus();
        return false;
    }
    m_ctx = ContextoItemPedido(m_ctx.pedido, nova);
    // The company is not among the values GravarCabecalho compares, so without this reset a header
    // with the same codes would be taken as already written.
    m_cabecalhoGravado = {};
    // the customer's price book is the company's: his checks again
    if (!EditCliente->text().trimmed().isEmpty()) CarregarCliente();
    AtualizarItens();
    return true;
}

// The full redraw, called after whatever changes the order. It also works without one: the grid,
// the totals and the labels are then emptied.
void TFormPVBalcao::AtualizarItens()
{
    HabilitarCabecalho();
    MostrarSituacao();
    LabelPedido->setText(m_ctx.pedido > 0 ? QStringLiteral("Pedido %1").arg(m_ctx.pedido) : QString());
    // Emptied first, so the customer's names and the creation time stay blank when there is no
    // order or the query below finds no row.
    MostrarClienteLado({}, {}, {});
    MostrarItens();
    MostrarTotais();
    MostrarDescricoesCabecalho();
    if (m_ctx.pedido <= 0) return;
    // the side box in one statement
    auto cab = AbrirConsulta(QStringLiteral("select coalesce(pc.pardes, '') as cliente, coalesce(pc.parfan, '') as fantasia, pv.pvcadhorario "
                                            "from pv left join par pc on pc.parcod = pv.pvcliparcod where pv.pvcod = :0 and pv.pvempparcod = :1"),
                             {m_ctx.pedido, m_ctx.empresa});
    if (cab->vazia()) return;
    MostrarClienteLado(cab->texto(QStringLiteral("cliente")), cab->texto(QStringLiteral("fantasia")),
                       cab->valor(QStringLiteral("pvcadhorario")).toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
}

// Rebuilds the grid from the stored items. The seller's column is decided before the check for an
// order, so it follows the seller's code even with no items to show.
void TFormPVBalcao::MostrarItens()
{
    GradeItens->setRowCount(0);
    // the seller's debit/credit column only for sellers that use it
    GradeItens->setColumnHidden(kColunaDebCredBalcao, !VendedorUsaDebitoCreditoBalcao(EditRca->text().toInt()));
    if (m_ctx.pedido <= 0) return;
    const QString formato = FormatoQuantidadeGradeBalcao(m_ctx.empresa);
    const std::vector<TItemGradeBalcao> itens = ItensGradePedidoBalcao(m_ctx.pedido, m_ctx.empresa);
    GradeItens->setRowCount(int(itens.size()));
    for (int l = 0; l < int(itens.size()); ++l) {
        const TItemGradeBalcao &i = itens[size_t(l)];
        // The texts have to reach the debit/credit column: the icon further down is set on that
        // column's item without testing that it exists.
        const QStringList textos = TextosItemGradeBalcao(i, formato);
        const CorLinhaBalcao cor = CorLinhaItemBalcao(i);
        for (int c = 0; c < int(textos.size()); ++c) {
            auto *it = new QTableWidgetItem(textos[c]);
            // from "Qtde" on the columns are numbers
            if (c >= 5) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (cor == CorLinhaBalcao::Cortada) it->setForeground(QColor(255, 0, 0));
            else if (cor == CorLinhaBalcao::DescontoNegado) it->setForeground(QColor(128, 0, 0));
            GradeItens->setItem(l, c, it);
        }
        // The packaging has no code column of its own. CarregarItemGrade reads it from here, since
        // an item is identified by product and packaging together.
        GradeItens->item(l, 0)->setData(Qt::UserRole, i.embalagem);
        // a debit/credit shows its direction at the left of the value
        if (!i.vlDebCred.ehZero())
            GradeItens->item(l, kColunaDebCredBalcao)->setIcon(style()->standardIcon(i.vlDebCred.negativo() ? QStyle::SP_ArrowDown : QStyle::SP_ArrowUp));
    }
}

// Reads the totals and writes them to the panel. It is also what a refused entry goes through to
// get the stored value back.
void TFormPVBalcao::MostrarTotais()
{
    const bool pedido = m_ctx.pedido > 0;
    const TTotaisPVBalcao t = pedido ? TotaisPedidoBalcao(m_ctx.pedido, m_ctx.empresa) : TTotaisPVBalcao();
    // Calculations that receive m_ctx, such as those of MostrarValoresItem, thereby work with the
    // header discount as it is stored now.
    m_ctx.descontoCabecalho = t.desconto;
    // The discount percentage appears only while there is a discount; the index has four decimals
    // and the weight a format of its own.
    const std::pair<QLineEdit *, QString> textos[] = {{EditVlTabela, TextoValorBalcao(t.tabela)},
                                                      {EditVlDesc, TextoValorBalcao(t.desconto)},
                                                      {EditSubTotal, TextoValorBalcao(t.subTotal)},
                                                      {EditFrete, TextoValorBalcao(t.frete)},
                                                      {EditSeguro, TextoValorBalcao(t.seguro)},
                                                      {EditVlTotal, TextoValorBalcao(t.total)},
                                                      {EditPeso, TextoPesoBalcao(t.peso)},
                                                      {EditVlTotalAtendido, TextoValorBalcao(t.atendido)},
                                                      {EditIndice, t.indice.paraTextoBR(4)},
                                                      {EditTotalPercDesc, t.desconto > Decimal(0) ? TextoValorBalcao(t.percDesconto) : QString()}};
    for (const auto &[edit, texto] : textos) {
        edit->setText(pedido ? texto : QString());
        // A value read from the database is not an entry: with the mark off, leaving the field
        // applies nothing.
        edit->setModified(false);
    }
    // An order without a freight type counts as type "0", so that a button is ticked for it.
    const QString tipo = t.tipoFrete.isEmpty() ? QStringLiteral("0") : t.tipoFrete;
    for (int i = 0; i < int(TiposFretePedidoBalcao().size()); ++i)
        if (TiposFretePedidoBalcao()[size_t(i)].first == tipo) m_fretes->button(i)->setChecked(true);
    // "Índice" only for a management operation
    const bool indice = pedido && IndicePermitidoBalcao(t.statusOperacao);
    LabelIndice->setHidden(!indice);
    EditIndice->setHidden(!indice);
    HabilitarTotais();
}

// Sets the panel and the toolbar from two numbers: the order in edit and the order merely shown. A
// path that changes either has to end here, directly or through MostrarTotais, or the buttons
// would offer actions for the earlier state.
void TFormPVBalcao::HabilitarTotais()
{
    // typed only while an order is open
    const bool pedido = m_ctx.pedido > 0;
    for (QLineEdit *e : {EditTotalPercDesc, EditVlDesc, EditFrete, EditSeguro, EditVlTotalAtendido, EditIndice}) e->setEnabled(pedido);
    DBRadioGroupFrete->setEnabled(pedido);
    // the toolbar follows the same state
    // "&Novo" and "&Buscar" outside an order, "&Gravar" inside one, "&Alterar" and "&Excluir"
    // on the order shown (each also under its menu right, which the framework holds)
    tbNovo->setEnabled(!pedido);
    tbBuscar->setEnabled(!pedido);
    tbGravar->setEnabled(pedido);
    tbAlterar->setEnabled(!pedido && m_pedidoMostrado > 0);
    tbExcluir->setEnabled(!pedido && m_pedidoMostrado > 0);
    // These buttons also depend on whether the order in edit is new, which the two numbers alone
    // do not tell.
    const TBotoesPVBalcao b = BotoesPedidoBalcao(pedido, m_novoGravado, m_pedidoMostrado);
    tbAutorizacao->setEnabled(b.autorizacao);
    tbMapearPedido->setEnabled(b.mapear);
    tbImprPedido->setEnabled(b.imprimir);
    tbCaixaBalcao->setEnabled(b.caixa);
    MostrarBotaoBarra(this, QStringLiteral("tbCaixaBalcao"), b.caixaVisivel);
    bbDetalheBloqueio->setEnabled(pedido || m_pedidoMostrado > 0);
    // Needs both an order that can receive the customer and the user's access to the register.
    sbCli->setEnabled(pedido && PossuiAcessoMenu(QStringLiteral("formcli")));
}

// Opens the customer register from the order. Only a new order gives up its current customer for
// the one being registered; an order being altered keeps his code.
void TFormPVBalcao::sbCliClick()
{
    if (m_ctx.pedido <= 0) return;
    const bool jaAberto = AbrirCadastroClientesPedido(QStringLiteral("formpvbalcao"));
    // the customer is being registered there: the new order waits for him
    if (!jaAberto || !m_novoGravado) return;
    // Cleared in the stored header as well, through GravarCabecalho, so the order does not keep
    // the earlier customer while the new one is being registered.
    EditCliente->clear();
    try {
        GravarCabecalho();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    AtualizarItens();
}

// The freight type is written at once and does not wait for the save.
bool TFormPVBalcao::EscolherTipoFrete(const QString &tipo)
{
    if (m_ctx.pedido <= 0) return false;
    bool gravado = true;
    try {
        GravarTipoFretePedidoBalcao(m_ctx.pedido, m_ctx.empresa, tipo);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        gravado = false;
    }
    // Read back in either case: after a failure the button just clicked gives way to the stored
    // type.
    MostrarTotais();
    return gravado;
}

// Sends both texts even if only one was edited, leaving it to the routine to read and check them.
// The error's field tells which of the two gets the focus.
bool TFormPVBalcao::GravarFreteSeguro()
{
    if (m_ctx.pedido <= 0) return false;
    try {
        GravarFreteSeguroPedidoBalcao(m_ctx.pedido, m_ctx.empresa, EditFrete->text(), EditSeguro->text());
    } catch (const ErroPVBalcao &e) {
        // The stored values return before the message, and with them the modified marks go off, so
        // the exit caused by the box does not submit the refused text again.
        MostrarTotais();
        (e.campo() == QLatin1String("seguro") ? EditSeguro : EditFrete)->setFocus();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    } catch (const Excecao &e) {
        MostrarTotais();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    MostrarTotais();
    return true;
}

// The code comes from the header field and the name from the caller's query; the first line is
// filled only when both are present.
void TFormPVBalcao::MostrarClienteLado(const QString &cliente, const QString &fantasia, const QString &cadastro)
{
    const int codigo = EditCliente->text().toInt();
    LabelClienteLado->setText(codigo > 0 && !cliente.isEmpty() ? QStringLiteral("%1 - %2").arg(codigo).arg(cliente) : QString());
    LabelFantasiaLado->setText(fantasia);
    LabelLivroLado->setText(m_ctx.livro > 0 ? QStringLiteral("LIVRO DE PRECO: %1").arg(m_ctx.livro) : QString());
    LabelCadastroLado->setText(cadastro);
}

void TFormPVBalcao::CarregarObservacoes()
{
    // Kept as they were read: the save receives these together with the texts on screen and can
    // tell which ones changed.
    m_observacoes = LerObservacoesPedidoBalcao(m_ctx.pedido, m_ctx.empresa);
    MemoObsNF->setPlainText(m_observacoes.notaFiscal);
    MemoObsPed->setPlainText(m_observacoes.pedido);
    MemoObsMapa->setPlainText(m_observacoes.mapa);
    MemoObsCX->setPlainText(m_observacoes.caixa);
    MostrarObservacoes();
}

// Called after loading, saving and showing an order; the captions and the colour reflect the texts
// at that moment and do not follow the typing.
void TFormPVBalcao::MostrarObservacoes()
{
    // a tab with text says so; the panel turns yellow while the invoice's, the order's or the
    // mapping's observation has one
    const std::pair<QPlainTextEdit *, const char *> abas[] = {{MemoObsNF, "Observação da Nota Fiscal"},
                                                             {MemoObsPed, "Observação do Pedido"},
                                                             {MemoObsMapa, "Obeservação do Mapeamento"},
                                                             {MemoObsCX, "Observação do Caixa"}};
    bool alguma = false;
    for (int i = 0; i < 4; ++i) {
        const bool temTexto = !abas[i].first->toPlainText().trimmed().isEmpty();
        // Index 3 is the cashier's observation, whose text changes neither its caption nor the
        // colour of the panel.
        const bool marca = i < 3 && temTexto;
        alguma = alguma || marca;
        PageControlObs->setTabText(i, QString::fromUtf8(abas[i].second) + (marca ? QStringLiteral(" - NOVA OBSERVAÇÃO") : QString()));
    }
    PageControlObs->setStyleSheet(alguma ? QStringLiteral("QTabWidget#PageControlObs { background-color: #FFFF00; }") : QString());
    PageControlObs->setProperty("temObservacao", alguma);
    // Observations are typed only in an order in edit. For an order merely shown the memos can be
    // read and scrolled.
    for (QPlainTextEdit *m : {MemoObsNF, MemoObsPed, MemoObsMapa, MemoObsCX}) m->setReadOnly(m_ctx.pedido <= 0);
}

// The focus is set here as well as in the tab's handler, because setCurrentIndex signals nothing
// when the page is already the current one.
void TFormPVBalcao::MostrarPagina(int pagina)
{
    PageControl->setCurrentIndex(pagina);
    QLineEdit *alvo = pagina == kPaginaPedido ? EditNomeConsumidor : pagina == kPaginaItens ? EditProCod : nullptr;
    if (alvo && alvo->isEnabled()) alvo->setFocus();
}

// The right needed to write in the current edit: a new order remains an insertion until its save,
// a reopened one is an alteration.
TDireito TFormPVBalcao::DireitoEdicao() const { return m_novoGravado ? TDireito::Incluir : TDireito::Alterar; }

// Collects the header, the situation and the observations for GravarPedidoBalcao and, once it has
// succeeded, turns the window from edit to display. Any refusal returns false with the order still
// in edit, which closeEvent relies on.
bool TFormPVBalcao::tbGravarClick()
{
    if (!exigirDireito(DireitoEdicao())) return false;
    if (m_ctx.pedido <= 0) return false;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar este pedido?"), tmConfirmacao) != mrYes) return false;
    // Comes before the fields are collected, so a code still under the cursor that does not exist
    // stops the save.
    if (!ValidarCodigoFocado()) return false;
    TCabecalhoBalcao c;
    c.pedido = m_ctx.pedido;
    c.empresa = m_ctx.empresa;
    c.statusInicial = m_ctx.statusPedido;
    const QString escolhido = m_status.isEmpty() ? m_ctx.statusPedido : m_status;
    // Only AP is passed on as chosen; any other situation is saved as AA.
    c.status = escolhido == QLatin1String("AP") ? QStringLiteral("AP") : QStringLiteral("AA");
    c.inserindo = m_novoGravado;
    c.rca = EditRca->text().toInt();
    c.cliente = EditCliente->text().toInt();
    c.operacao = EditOperacao->text().toInt();
    c.plano = EditPlano->text().toInt();
    c.cobranca = EditCobranca->text().toInt();
    c.nomeConsumidor = EditNomeConsumidor->text();
    c.cpfConsumidor = EditCPFConsumidor->text();
    // Taken from the database and not from the field, since GravarIndice has stored or refused it
    // when the field was left.
    c.indice = TotaisPedidoBalcao(c.pedido, c.empresa).indice;
    // the observations that changed are written by the save's own transaction
    c.gravarObservacoes = true;
    c.observacoes = {MemoObsNF->toPlainText(), MemoObsPed->toPlainText(), MemoObsMapa->toPlainText(), MemoObsCX->toPlainText()};
    c.observacoesLidas = m_observacoes;
    ResultadoGravacaoBalcao r;
    try {
        // Questions that arise during the save reach the clerk through the callback; an exception
        // means that the save was refused.
        r = GravarPedidoBalcao(c, ParceiroUsuarioLogado, [](const QString &t) { return MostrarMensagem(t, tmConfirmacao) == mrYes; });
        m_observacoes = r.observacoes;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    for (const QString &m : r.mensagens) MostrarMensagem(m, tmInformacao);
    // The order of the steps matters from here on: the number passes to m_pedidoMostrado while the
    // context still holds it, the redraw reads the saved order through the context, and only then
    // is the context dropped. Dropped earlier, it would leave the window empty.
    m_pedidoMostrado = m_ctx.pedido;
    m_novoGravado = false;
    AtualizarItens();
    // cut rows in red
    for (int l = 0; l < GradeItens->rowCount(); ++l)
        if (std::find(r.linhasCortadas.begin(), r.linhasCortadas.end(), l + 1) != r.linhasCortadas.end())
            for (int c2 = 0; c2 < GradeItens->columnCount(); ++c2)
                if (auto *it = GradeItens->item(l, c2)) it->setForeground(Qt::red);
    // Ends the edit. The two calls that follow depend on it to lock the observations and offer
    // "&Alterar" and "&Excluir".
    m_ctx = TContextoItemPedido();
    m_cabecalhoGravado = {};
    MostrarObservacoes();
    HabilitarTotais();
    return true;
}

// Turns the order shown into the order in edit. AlterarPedidoBalcao decides whether that is
// allowed, and until it returns nothing in the window has changed.
bool TFormPVBalcao::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    if (m_pedidoMostrado <= 0) return false;
    try {
        AlterarPedidoBalcao(m_pedidoMostrado, ParceiroUsuarioLogado);
    } catch (const ErroPVBalcao &e) {
        // The beginning of the text decides the kind of box, so rewording that message where it is
        // raised changes the box shown here.
        MostrarMensagem(e.mensagem(), e.mensagem().startsWith(QStringLiteral("Este pedido não pode ser alterado")) ? tmInformacao : tmAdvertencia);
        return false;
    }
    // Only the number of the shown order is kept, so its company is looked up to build the
    // context.
    m_ctx = ContextoItemPedido(m_pedidoMostrado, ValorInteiro(SelecionarValor(QStringLiteral("select pvempparcod from pv where pvcod = :0"), m_pedidoMostrado)));
    // the header on screen is the one of the order opened, read again from it
    MostrarCabecalhoGravado(m_ctx.pedido, m_ctx.empresa);
    m_cabecalhoGravado = {};
    // An empty status makes the stored situation the current one. m_novoGravado is already false,
    // as the paths that put a number in m_pedidoMostrado turn it off, so the edit runs under the
    // right to alter.
    m_status.clear();
    AtualizarItens();
    CarregarObservacoes();
    return true;
}

// Finds a stored order and shows it outside edit. It does nothing while an order is in edit, which
// would otherwise lose its context.
bool TFormPVBalcao::tbBuscarClick()
{
    if (m_ctx.pedido > 0) return false;
    int pedido = 0, empresa = 0;
    // The choice arrives through the callback in two locals and is used only after the dialog was
    // accepted, so a cancelled search leaves the order on screen as it is.
    TFormPVBalcaoBusca busca(
        [&pedido, &empresa](int p, int e) {
            pedido = p;
            empresa = e;
        },
        this);
    if (busca.exec() != QDialog::Accepted || pedido <= 0) return false;
    try {
        MostrarPedidoGravado(pedido, empresa);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    // the seller's debit/credit of the order shown
    if (PageControl->currentIndex() == kPaginaConsultas) MostrarConsulta(0);
    return true;
}

// Fills the header from the stored order without running the checks of the codes, as setText
// raises no editingFinished.
bool TFormPVBalcao::MostrarCabecalhoGravado(int pedido, int empresa)
{
    auto q = AbrirConsulta(QStringLiteral("select pvrcaparcod, pvcliparcod, pvopnfcod, pvplpgcod, pvtccod, coalesce(pvnomecliente, '') as nome, "
                                          "coalesce(pvecfcpf, '') as cpf from pv where pvcod = :0 and pvempparcod = :1"),
                           {pedido, empresa});
    // No order with that number in that company: the fields keep their contents and the caller
    // learns it from the result.
    if (q->vazia()) return false;
    EditEmpresa->setText(QString::number(empresa));
    EditRca->setText(q->texto(QStringLiteral("pvrcaparcod")));
    EditCliente->setText(q->texto(QStringLiteral("pvcliparcod")));
    EditOperacao->setText(q->texto(QStringLiteral("pvopnfcod")));
    EditPlano->setText(q->texto(QStringLiteral("pvplpgcod")));
    EditCobranca->setText(q->texto(QStringLiteral("pvtccod")));
    EditNomeConsumidor->setText(q->texto(QStringLiteral("nome")));
    EditCPFConsumidor->setText(q->texto(QStringLiteral("cpf")));
    return true;
}

// The methods that draw an order read it through m_ctx, so the context is lent to them for the
// redraw and taken back. An order not found changes nothing.
void TFormPVBalcao::MostrarPedidoGravado(int pedido, int empresa)
{
    if (!MostrarCabecalhoGravado(pedido, empresa)) return;
    LimparEditor();
    m_rcaFixo = false;
    // shown as an existing order, outside edit: read while its context is set, then let go
    m_ctx = ContextoItemPedido(pedido, empresa);
    m_status.clear();
    m_novoGravado = false;
    AtualizarItens();
    CarregarObservacoes();
    // Set only after the reads succeeded: an exception before this point does not make the window
    // offer actions on an order it could not show.
    m_pedidoMostrado = pedido;
    m_ctx = TContextoItemPedido();
    m_cabecalhoGravado = {};
    MostrarObservacoes();
    // While the context was lent, the redraw enabled the fields and buttons of an order in edit;
    // these last two calls put them back to those of an order shown.
    HabilitarTotais();
}

bool TFormPVBalcao::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return false;
    if (m_pedidoMostrado <= 0) return false;
    try {
        // Checked ahead of the question, so the clerk is not asked to confirm an exclusion that
        // cannot take place.
        ValidarExclusaoPedidoBalcao(m_pedidoMostrado);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esse pedido?"), tmConfirmacao) != mrYes) return false;
    // Read before the exclusion, while the order can still be found; the exclusion and the
    // recalculation of the reserves both need it.
    const int empresa = ValorInteiro(SelecionarValor(QStringLiteral("select pvempparcod from pv where pvcod = :0"), m_pedidoMostrado));
    const bool excluido = ConfirmarExclusao(this, QStringLiteral("formpvbalcao"), DocumentoExclusao{empresa, m_pedidoMostrado});
    // after the exclusion's commit: a failure here is logged, the exclusion stands
    RecalcularReservaEmpresaAposGravar(empresa);
    if (excluido) tbExcluir->setEnabled(false);
    HabilitarTotais();
    return excluido;
}

// Applies a header discount typed as an amount. AplicarPercentualCabecalho does the same for a
// percentage, and AplicarTotalAtendido starts from the total wanted.
bool TFormPVBalcao::AplicarValorCabecalho()
{
    if (m_ctx.pedido <= 0) return false;
    try {
        // The first callback puts a question and returns the answer, the second only informs; the
        // routine itself opens no window.
        AplicarValorDescontoCabecalho(m_ctx.pedido, m_ctx.empresa, LerNumeroDigitado(EditVlDesc->text()),
                                      [](const QString &t) { return MostrarMensagem(t, tmConfirmacao) == mrYes; },
                                      [](const QString &t) { MostrarMensagem(t, tmInformacao); });
    } catch (const Excecao &e) {
        // Puts the stored discount back and takes the modified mark off before the focus and the
        // message, so the refused amount is not applied again on the next exit.
        MostrarTotais();
        EditVlDesc->setFocus();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    AtualizarItens();
    return true;
}

bool TFormPVBalcao::AplicarTotalAtendido()
{
    if (m_ctx.pedido <= 0) return false;
    try {
        // The text goes as it was typed, unlike the amount and the percentage of the discount,
        // which are turned into numbers before the call.
        AplicarTotalAtendidoBalcao(m_ctx.pedido, m_ctx.empresa, EditVlTotalAtendido->text(),
                                   [](const QString &t) { return MostrarMensagem(t, tmConfirmacao) == mrYes; },
                                   [](const QString &t) { MostrarMensagem(t, tmInformacao); });
    } catch (const Excecao &e) {
        MostrarTotais();
        EditVlTotalAtendido->setFocus();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    AtualizarItens();
    return true;
}

// Stores the index of the order as typed; on refusal the stored one returns to the field.
bool TFormPVBalcao::GravarIndice()
{
    if (m_ctx.pedido <= 0) return false;
    try {
        // The header goes first because writing it adjusts the index to the operation. In the
        // opposite order, a pending change of operation could undo the index just stored.
        GravarCabecalho();
        GravarIndicePedidoBalcao(m_ctx.pedido, m_ctx.empresa, EditIndice->text());
    } catch (const Excecao &e) {
        MostrarTotais();
        EditIndice->setFocus();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    MostrarTotais();
    return true;
}

// Brings an item of the grid back into the editor: it is loaded as if typed, and
// TratarItemExistente then asks what to do with it.
bool TFormPVBalcao::CarregarItemGrade(int linha)
{
    // Without an order in edit the grid is only for reading, so a double click does nothing.
    if (m_ctx.pedido <= 0 || linha < 0 || linha >= GradeItens->rowCount() || !GradeItens->item(linha, 0)) return false;
    const QTableWidgetItem *it = GradeItens->item(linha, 0);
    // The first column holds the product's code as text, and the packaging comes from the user
    // data MostrarItens left in the same cell. Writing them by setText raises no lookup, so the
    // product is loaded once, below.
    EditProCod->setText(it->text());
    EditEmbalagem->setText(QString::number(it->data(Qt::UserRole).toInt()));
    if (!CarregarPrecoProduto()) return false;
    return TratarItemExistente();
}

// Looks for the loaded product and packaging among the order's items. True means that the editor
// is ready for typing, with a new product or with the values of the item to alter; false means
// that it was emptied.
bool TFormPVBalcao::TratarItemExistente()
{
    if (m_ctx.pedido <= 0 || !m_linha.encontrado) return false;
    const TItemEditorBalcao i = ItemEditorPedidoBalcao(m_ctx.pedido, m_ctx.empresa, m_linha.produto, m_linha.embalagem);
    if (!i.existe) return true;
    const QString escolha = PerguntarRegistroExistente();
    if (escolha == QLatin1String("mrAlterar")) {
        // paraTexto separates the decimals with a point, while the editor works with a comma: 10.5
        // becomes 10,5. The converted text also goes to the band lookup below.
        QString qtde = i.quantidade.paraTexto();
        qtde.replace(QLatin1Char('.'), QLatin1Char(','));
        // The values stored with the item replace those just loaded, so altering it starts from
        // the price it was sold at and not from today's.
        EditVlProduto->setText(i.tabela.paraTextoBR(2));
        EditVlVenda->setText(i.venda.paraTextoBR(2));
        EditPercDescAplicado->setText(i.percDesc.paraTextoBR(2));
        EditQtde->setText(qtde);
        // the item's own sale stays while its quantity stays in its band
        m_faixaAtual = {true, IndiceFaixaQuantidadeBalcao(m_faixas, qtde), i.venda};
        MostrarValoresItem();
        PageControl->setCurrentIndex(kPaginaItens);
        EditVlVenda->setFocus();
        EditVlVenda->selectAll();
        return true;
    }
    if (escolha == QLatin1String("mrExcluir")) {
        try {
            ExcluirItem(m_ctx, m_linha.produto, m_linha.embalagem);
        } catch (const Excecao &e) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
        }
        // The editor is emptied after a failed exclusion too; the redraw then shows the item as
        // still present.
        LimparEditor();
        AtualizarItens();
        EditProCod->setFocus();
        return false;
    }
    // Any other answer gives the entry up and leaves the stored item as it is.
    LimparEditor();
    return false;
}

// Applies the percentage typed for the whole order. On refusal the field returns to its text from
// before the entry, kept by eventFilter when the focus came in.
bool TFormPVBalcao::AplicarPercentualCabecalho()
{
    if (m_ctx.pedido <= 0) return false;
    try {
        AplicarDescontoCabecalho(m_ctx.pedido, m_ctx.empresa, LerNumeroDigitado(EditTotalPercDesc->text()),
                                 [](const QString &t) { return MostrarMensagem(t, tmConfirmacao) == mrYes; },
                                 [](const QString &t) { MostrarMensagem(t, tmInformacao); });
    } catch (const Excecao &e) {
        // the text the field had when it was entered comes back
        EditTotalPercDesc->setText(m_percentualAnterior);
        EditTotalPercDesc->setFocus();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    AtualizarItens();
    return true;
}

void TFormPVBalcao::tbAutorizacaoClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_ctx.pedido <= 0) return;
    // shown again after each refusal until a login passes or the clerk leaves
    for (;;) {
        const UsuarioAutenticado supervisor = SolicitarAutorizacaoSupervisor();
        if (supervisor.usufunparcod <= 0) return;   // left, or refused with its own message
        try {
            ConcederAutorizacaoSupervisor(m_ctx.empresa, m_ctx.pedido, supervisor);
            return;
        } catch (const Excecao &e) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
        }
    }
}

// Explains why an order is blocked, for the order in edit or else for the one shown. It is more
// than a reading: with the right to alter, DetalhesBloqueioPedido is told that it may unblock.
void TFormPVBalcao::bbDetalheBloqueioClick()
{
    const int pedido = m_ctx.pedido > 0 ? m_ctx.pedido : m_pedidoMostrado;
    if (pedido <= 0) return;
    // every request approved: the order is unblocked by who may alter it
    const QString texto = DetalhesBloqueioPedido(pedido, permiteAcao(TDireito::Alterar));
    if (!texto.isEmpty()) MostrarMensagem(texto, tmInformacao);
}

namespace {

// The print manager for the order shown under the key.
void ImprimirPedidoBalcao(int pedido, const QString &chave)
{
    if (pedido < 1) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos um pedido"), tmInformacao);
        return;
    }
    try {
        AbrirGerenciadorImpressao(chave, QStringLiteral("P_PVCOD=") + QString::number(pedido));
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

} // namespace

void TFormPVBalcao::tbImprPedidoClick() { ImprimirPedidoBalcao(m_pedidoMostrado, QStringLiteral("PEDIDO_BALCAO")); }

void TFormPVBalcao::tbMapearPedidoClick() { ImprimirPedidoBalcao(m_pedidoMostrado, QStringLiteral("MAPA_SEP_PED")); }

// Qt delivers a key here only when the focused widget did not take it. The arrow thus still moves
// through the grids and memos, and from a one-line field it changes the code mode.
void TFormPVBalcao::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F12) {
        // The shortcut respects the state of its button, which HabilitarTotais sets; a direct call
        // would bypass it.
        if (tbAutorizacao->isEnabled()) tbAutorizacaoClick();
        return;
    }
    if (e->key() == Qt::Key_Down) {
        bbsetaClick();
        return;
    }
    // F5 the order's header, F6 its items with the product code
    if (e->key() == Qt::Key_F5 || e->key() == Qt::Key_F6) {
        MostrarPagina(e->key() == Qt::Key_F5 ? kPaginaPedido : kPaginaItens);
        return;
    }
    if (e->key() == Qt::Key_F11) {
        ExibirImagemProdutoAtual();
        return;
    }
    if (e->key() >= Qt::Key_F7 && e->key() <= Qt::Key_F9) {
        // F7, F8 and F9 give 0, 1 and 2, the numbers MostrarConsulta expects.
        const int pagina = e->key() - Qt::Key_F7;
        // a hidden tab is not opened
        if (!PageControl->isTabVisible(kPaginaConsultas + pagina)) return;
        // Asking for the page already open raises no signal, so it is refreshed by a direct call;
        // for another page the change itself makes the tab's handler load it.
        if (PageControl->currentIndex() == kPaginaConsultas + pagina) MostrarConsulta(pagina);
        else PageControl->setCurrentIndex(kPaginaConsultas + pagina);
        return;
    }
    if (e->key() == Qt::Key_F3 && m_ctx.pedido > 0) {   // the product search of the order
        AbrirBuscaProdutoBalcao(*this);
        return;
    }
    // The first Escape leaves the order, after a question, and one pressed with no order open
    // closes the window.
    if (e->key() == Qt::Key_Escape) {
        if (m_ctx.pedido > 0)
            Desistir(true);
        else
            close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TFormPVBalcao::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // The question about an order left in typing belongs to the first showing; hiding and showing
    // the window again must not repeat it.
    if (m_recuperacaoVerificada) return;
    m_recuperacaoVerificada = true;
    // Put off until the event loop runs again, so that the window is on screen before a question
    // appears over it.
    QTimer::singleShot(0, this, [this] { VerificarPedidoDigitacao(); });
}

// Resolves the typed text to one packaging by the mode on the button. A single match is loaded in
// the editor, anything else is left to the search window. True means that the editor is ready to
// be typed in.
bool TFormPVBalcao::LocalizarProdutoDigitado()
{
    if (m_ctx.pedido <= 0) return false;
    const QString codigo = EditProCod->text().trimmed();
    if (codigo.isEmpty()) {
        EditEmbalagem->clear();
        return false;
    }
    const ModoCodigoProduto modo = ModoCodigoProdutoDeTexto(bbPro->text());
    std::vector<TEmbalagemLocalizada> achados;
    try {
        // The leading :: names the free function; without it the call would mean this method,
        // which takes no arguments.
        achados = ::LocalizarProdutoDigitado(m_ctx.empresa, EditRca->text().toInt(), modo, codigo);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    if (achados.size() == 1) {
        // Whatever was typed, a bar code or a reference for instance, is replaced by the product's
        // own code, the only form CarregarPrecoProduto reads.
        EditProCod->setText(QString::number(achados.front().produto));
        EditEmbalagem->setText(QString::number(achados.front().embalagem));
        // a product already in the order asks whether to alter or delete it
        return CarregarPrecoProduto() && TratarItemExistente();
    }
    // none or several packagings: the product search of the order, narrowed by the code when
    // several; the row chosen there goes through the insert dialog
    EditEmbalagem->clear();
    // With no match the text is dropped and the search opens without a filter, since narrowing by
    // the same text would again find nothing.
    if (achados.empty()) {
        EditProCod->clear();
        AbrirBuscaProdutoBalcao(*this);
    } else {
        AbrirBuscaProdutoBalcao(*this,
                                modo == ModoCodigoProduto::Referencia      ? QStringLiteral("proref")
                                : modo == ModoCodigoProduto::CodigoBarras ? QStringLiteral("uvecodbar")
                                                                          : QStringLiteral("procod"),
                                codigo);
    }
    // The editor has no product loaded, whatever was done in the search window, so the caller has
    // nothing to carry on with.
    return false;
}

// Moves the button to the next way of reading a product code. The caption is the only thing that
// changes; text already in the field stays and is read in the new mode when it is looked up.
void TFormPVBalcao::bbsetaClick()
{
    bbPro->setText(TextoModoCodigoProduto(ProximoModoCodigoProduto(ModoCodigoProdutoDeTexto(bbPro->text()))));
    if (EditProCod->isEnabled()) EditProCod->setFocus();
}

// Adds the items of a basket to the order. False also covers a basket window left without
// including anything, in which case nothing is redrawn.
bool TFormPVBalcao::sbCestaClick()
{
    if (!exigirDireito(DireitoEdicao())) return false;
    if (m_ctx.pedido <= 0) return false;
    try {
        // The basket receives only the company and the order's number, so the codes on screen have
        // to be stored beforehand.
        GravarCabecalho();
        if (!IncluirCestaPedido(m_ctx.empresa, m_ctx.pedido, this)) return false;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    // The items were added outside the editor, so the context is read again from the order before
    // the redraw.
    m_ctx = ContextoItemPedido(m_ctx.pedido, m_ctx.empresa);
    AtualizarItens();
    return true;
}

bool TFormPVBalcao::eventFilter(QObject *objeto, QEvent *evento)
{
    // "%Desc" remembers its text as it is entered, for a refusal to put it back
    if (objeto == EditTotalPercDesc && evento->type() == QEvent::FocusIn) m_percentualAnterior = EditTotalPercDesc->text();
    // a blank in the product code opens the product search
    if (objeto == EditProCod && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space) {
        // The blank is consumed even when the header refuses the search, so it does not end up in
        // the code.
        bbProClick();
        return true;
    }
    // in "Pro." mode the product code takes digits only
    if (objeto == EditProCod && evento->type() == QEvent::KeyPress
        && ModoCodigoProdutoDeTexto(bbPro->text()) == ModoCodigoProduto::Produto) {
        QChar tecla = CaractereDaTecla(static_cast<QKeyEvent *>(evento));
        // Keys without a printable character, such as Backspace, Tab and the arrows, pass on to
        // the field untouched.
        if (!tecla.isNull() && tecla.isPrint()) {
            // The filter works on the character itself and empties it when it is not accepted; a
            // null one afterwards means that the key is dropped.
            FiltrarTeclaNumerica(tecla);
            if (tecla.isNull()) return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// Closing has three ways out for an order in edit, and only a completed save or a surrender goes
// on to close the window.
void TFormPVBalcao::closeEvent(QCloseEvent *e)
{
    // an order in edit: the save question; No gives the edit up (its marker cleared), Cancel
    // and a save that fails keep the window
    if (m_ctx.pedido > 0) {
        const int resposta = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        if (resposta == mrYes) {
            // The save asks its own confirmation; a No there, like a refusal, returns false and
            // keeps the window open.
            if (!tbGravarClick()) {
                e->ignore();
                return;
            }
        } else if (resposta == mrNo) {
            Desistir(false);
        } else {
            e->ignore();
            return;
        }
    }
    // each user finds the code mode he used last
    GravarModoCodigoProduto(ModoCodigoProdutoDeTexto(bbPro->text()));
    QWidget::closeEvent(e);
}

// Loads one consultation, its number counting from the first of these tabs. An error becomes a
// warning, and what was not filled yet keeps its earlier contents.
void TFormPVBalcao::MostrarConsulta(int pagina)
{
    const auto preencher = [](QTableWidget *g, int linha, const QStringList &t) {
        for (int c = 0; c < int(t.size()); ++c) g->setItem(linha, c, new QTableWidgetItem(t[c]));
    };
    try {
        if (pagina == 0) {
            const TDebitoCreditoVendedor d = DebitoCreditoVendedorBalcao(EmpresaAtual, EditRca->text().toInt());
            // Each member is an array of four figures in the order of the columns: table value,
            // sale value, debit/credit in money and in percent. Index 2, the money, is the one
            // repeated in the summary fields below.
            const std::pair<const char *, const Decimal *> linhas[] = {{"Pedido", d.pedido}, {"Faturado", d.faturado}, {"Devolvido", d.devolvido}};
            GradeDebCred->setRowCount(3);
            for (int l = 0; l < 3; ++l) {
                const Decimal *v = linhas[l].second;
                preencher(GradeDebCred, l, {QString::fromLatin1(linhas[l].first), v[0].paraTextoBR(2), v[1].paraTextoBR(2), v[2].paraTextoBR(2), v[3].paraTextoBR(2)});
            }
            LabelSaldoDebCred->setText(QStringLiteral("Saldo: ") + d.saldo.paraTextoBR(2) + QStringLiteral("   Limite Especial: ") + d.limiteEspecial.paraTextoBR(2)
                                       + (d.usa ? QStringLiteral("   Usa Débito/Crédito") : QString()));
            LabelSaldoDebCred->setStyleSheet(d.saldo.negativo() ? QStringLiteral("color: red") : QString());
            // A date field always shows some date, so without a valid one it is left alone.
            if (d.definicao.isValid()) DTPDebCred->setDate(d.definicao);
            EditLimiteEspecial->setText(d.limiteEspecial.paraTextoBR(2));
            CheckUsaDebCred->setChecked(d.usa);
            EditDebCredPedido->setText(d.pedido[2].paraTextoBR(2));
            EditDebCredFaturado->setText(d.faturado[2].paraTextoBR(2));
            EditDebCredDevolvido->setText(d.devolvido[2].paraTextoBR(2));
            EditSaldoDebCred->setText(d.saldo.paraTextoBR(2));
            EditSaldoDebCred->setStyleSheet(d.saldo.negativo() ? QStringLiteral("color: red") : QStringLiteral("color: black"));
        } else if (pagina == 1) {
            const int cliente = EditCliente->text().toInt();
            const std::vector<TLinhaExtratoBalcao> linhas = ExtratoFinanceiroClienteBalcao(cliente);
            GradeExtrato->setRowCount(int(linhas.size()));
            for (int l = 0; l < int(linhas.size()); ++l) {
                const TLinhaExtratoBalcao &x = linhas[size_t(l)];
                preencher(GradeExtrato, l,
                          {x.lancamento.toString(QStringLiteral("dd/MM/yyyy")), x.vencimento.toString(QStringLiteral("dd/MM/yyyy")), x.status, x.tipoDocumento,
                           x.valor.paraTextoBR(2), QString::number(x.diasAtraso), x.juros.paraTextoBR(2), x.montante.paraTextoBR(2),
                           x.banco > 0 ? QString::number(x.banco) : QString(), x.agencia, x.conta});
            }
            const TResumoClienteBalcao r = ResumoFinanceiroClienteBalcao(cliente);
            LabelResumoCliente->setText(QStringLiteral("1ª Compra: %1   Últ. Compra: %2   Maior Compra: %3   Maior Atraso: %4   Total Vencido: %5%6")
                                            .arg(r.primeiraCompra.toString(QStringLiteral("dd/MM/yyyy")), r.ultimaCompra.toString(QStringLiteral("dd/MM/yyyy")),
                                                 r.maiorCompra.paraTextoBR(2), QString::number(r.maiorAtraso), r.totalVencido.paraTextoBR(2),
                                                 r.bloqueado ? QStringLiteral("   Bloqueado: ") + r.observacaoBloqueio : QString()));
        } else if (pagina == 2) {
            const std::vector<TCompraClienteBalcao> compras = HistoricoComprasClienteBalcao(EditCliente->text().toInt());
            // Emptied first, so a customer without purchases is not shown beside the items of the
            // previous customer's invoice.
            GradeItensCompra->setRowCount(0);
            GradeCompras->setRowCount(int(compras.size()));
            for (int l = 0; l < int(compras.size()); ++l) {
                const TCompraClienteBalcao &c = compras[size_t(l)];
                preencher(GradeCompras, l,
                          {QString::number(c.empresa), c.emissao.toString(QStringLiteral("dd/MM/yyyy")), QString::number(c.numero), c.serie, c.valor.paraTextoBR(2),
                           c.status, QString::number(c.operacao), c.operacaoDescricao, c.operacaoTipo});
                // The invoice's key is not shown in any column; the handler of the row change
                // needs it to fetch the items.
                GradeCompras->item(l, 0)->setData(Qt::UserRole, c.nota);
            }
            // Making the first row current raises the signal that loads its items. This comes
            // after the loop because the handler reads the key from the row.
            if (!compras.empty()) GradeCompras->setCurrentCell(0, 0);
        }
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormPVBalcao::ExibirImagemProdutoAtual()
{
    // the product of the editor, else of the current item
    int produto = EditProCod->text().trimmed().toInt();
    if (produto <= 0 && GradeItens->currentRow() >= 0 && GradeItens->item(GradeItens->currentRow(), 0))
        produto = GradeItens->item(GradeItens->currentRow(), 0)->text().toInt();
    ExibirImagemProdutoEscolhido(produto, this);
}

// Gathers what narrows the header's lists, straight from the fields, so that codes typed and not
// yet stored already count.
TContextoLookupPedido TFormPVBalcao::ContextoLookupBalcao() const
{
    TContextoLookupPedido c;
    c.empresa = m_ctx.empresa > 0 ? m_ctx.empresa : EmpresaAtual;
    c.cliente = EditCliente->text().trimmed().toInt();
    c.rca = EditRca->text().trimmed().toInt();
    // what the lists narrow by: the plan's term, the customer's document, the operation's
    // status and whether the order has items
    const QVariantList v = SelecionarValor(QStringLiteral("select coalesce((select plpgpzmedio from plpg where plpgcod = :0), 0), "
                                                          "coalesce((select parcnpjcpf from par where parcod = :1), ''), "
                                                          "coalesce((select trim(opnfsta) from opnf where opnfcod = :2), '')"),
                                           {EditPlano->text().trimmed().toInt(), c.cliente, EditOperacao->text().trimmed().toInt()})
                               .toList();
    // Each of the three values has its own fallback in the query, so an unknown plan, customer or
    // operation gives 0 or an empty text and the other two remain usable.
    c.prazoMedio = ValorInteiro(v.value(0));
    // Counts the digits left once the punctuation is removed. A CPF has 11 and a CNPJ 14, so fewer
    // than 12 means a person: 000.000.000-00 leaves 11 and gives true. No customer, or one without
    // a document, gives true as well.
    c.clienteCPF = c.cliente <= 0 || QString(ValorTexto(v.value(1))).remove(QRegularExpression(QStringLiteral("\\D"))).size() < 12;
    c.statusOperacao = ValorTexto(v.value(2)).trimmed();
    // Taken from the grid, so it holds for the items as last drawn by MostrarItens.
    c.temItens = GradeItens->rowCount() > 0;
    return c;
}

// Ties each header code to its list. Every list is built the same way; the field enumeration
// decides its SQL, its parameters and, in ListarCabecalho, what has to be typed first.
void TFormPVBalcao::VincularListasCabecalho()
{
    const struct {
        TCampoLookupPedido campo;
        QLineEdit *edit;
        QToolButton *botao;
    } vinculos[] = {
        {TCampoLookupPedido::Empresa, EditEmpresa, bbEmp},   {TCampoLookupPedido::Rca, EditRca, bbRCA},           {TCampoLookupPedido::Cliente, EditCliente, bbCli},
        {TCampoLookupPedido::Operacao, EditOperacao, bbOPNF}, {TCampoLookupPedido::Plano, EditPlano, bbPP},
        {TCampoLookupPedido::Cobranca, EditCobranca, bbTC},
    };
    for (const auto &v : vinculos) {
        // the window keeps the exit of the code (its checks) and runs the button itself
        auto *lookup = new TCriadorLookup(v.edit, {}, nullptr, {});
        lookup->Botao = v.botao;
        const TCampoLookupPedido campo = v.campo;
        // Runs when a list opens, not here, so it sees the codes as they are at that moment. SQL
        // and parameters come from the same context object, because the number of placeholders has
        // to agree with the values.
        lookup->ProvedorSQL = [this, campo, lookup](QWidget *, int tipo, QString &sql) {
            const TContextoLookupPedido c = ContextoLookupBalcao();
            lookup->ParametrosAdicionais = ParametrosLookupPedido(campo, c);
            sql = SQLLookupPedido(campo, tipo, c);
        };
        lookup->EntregarSaida();
        // Rows whose clibloq is "S" appear in red, so a blocked customer stands out before he is
        // chosen.
        if (campo == TCampoLookupPedido::Cliente) lookup->DefinirDestaque(QStringLiteral("clibloq"), QStringLiteral("S"), Qt::red);
        // The lambda outlives the loop and its array, so it captures copies of the pointers and of
        // the field, not the loop's element.
        QLineEdit *edit = v.edit;
        connect(v.botao, &QToolButton::clicked, this, [this, campo, edit, lookup] { ListarCabecalho(campo, edit, lookup); });
    }
}

// Opens the list of one header code, once the codes it depends on are present. True means that a
// code was chosen and handed over to the checks, not that it passed them.
bool TFormPVBalcao::ListarCabecalho(TCampoLookupPedido campo, QLineEdit *edit, TCriadorLookup *lookup)
{
    // a code that may not change is only shown
    if (m_ctx.pedido <= 0 || edit->isReadOnly()) return false;
    // what each list needs typed before it
    QString falta;
    const bool semCliente = EditCliente->text().trimmed().toInt() <= 0;
    if (campo == TCampoLookupPedido::Cliente && EditRca->text().trimmed().toInt() <= 0)
        falta = QStringLiteral("Informe o R.C.A..");
    else if ((campo == TCampoLookupPedido::Plano || campo == TCampoLookupPedido::Cobranca) && semCliente)
        falta = QStringLiteral("Informe o Cliente");
    else if (campo == TCampoLookupPedido::Cobranca && EditPlano->text().trimmed().toInt() <= 0)
        falta = QStringLiteral("Informe o Plano de Pagamento");
    else if (campo == TCampoLookupPedido::Operacao && semCliente)
        falta = QStringLiteral("Informe o cliente.");
    if (!falta.isEmpty()) {
        MostrarMensagem(falta, tmInformacao);
        return false;
    }
    try {
        // False means that the list was left without a choice; the field then keeps its code and
        // no check runs.
        if (!lookup->Pesquisar(lookup->Botao)) return false;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    // the chosen code goes the way of a typed one
    edit->setModified(true);
    // Raised by hand because filling the field does not raise it. The mark set just before is
    // needed too: the handlers of company, seller, operation, plan and charge type ignore a field
    // that is not modified.
    emit edit->editingFinished();
    return true;
}
