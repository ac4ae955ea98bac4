#include "purchasing/orders/FormPedCompra.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/CaberNaTela.h"
#include "framework/forms/Mensagem.h"
#include "framework/forms/PaginaRolavel.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/business/OperacaoFiscal.h"
#include "framework/session/Sessao.h"
#include "shell/DespachoRotinas.h"
#include "framework/text/TextoParaValor.h"
#include "purchasing/orders/FormPedCompraIncluiPCI.h"
#include "purchasing/orders/FornecedorPedido.h"
#include "purchasing/orders/SugestaoCompra.h"
#include "registers/products/classification/CriadorLookUpDepartamentalizacao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

QString FormatoPC(const Decimal &d, int casas) { return d.paraTextoBR(casas); }

QLineEdit *EditPC(QWidget *pai, const char *nome, bool somenteLeitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    return e;
}

QPushButton *BotaoListaPC(QWidget *pai, const char *nome, const QString &texto = QStringLiteral("..."))
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    b->setFixedWidth(28);
    return b;
}

QTableWidget *GradePC(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, titulos.size(), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    return g;
}

void CelulaPC(QTableWidget *g, int linha, int coluna, const QString &texto, bool direita = false)
{
    auto *i = new QTableWidgetItem(texto);
    if (direita) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(linha, coluna, i);
}

QHBoxLayout *LinhaCodigoPC(QLineEdit *codigo, QPushButton *botao, const QList<QLineEdit *> &descricoes)
{
    auto *h = new QHBoxLayout;
    codigo->setMaximumWidth(80);
    h->addWidget(codigo);
    h->addWidget(botao);
    for (QLineEdit *d : descricoes) {
        d->setReadOnly(true);
        h->addWidget(d, 1);
    }
    return h;
}

void SomenteDigitosPC(QLineEdit *e, const QString &padrao = QStringLiteral("[0-9]*"))
{
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(padrao), e));
}

const QString &kSqlFornecedor = kSqlPedidoFornecedor;
const QString kListaFornecedor = QStringLiteral(
    "select p.parcod as \"Código\", p.pardes as \"Descrição\", p.parcnpjcpf as \"CNPJ\" from forn f join par p on p.parcod = f.forparcod "
    "where f.fortforcod in ('RE', 'SE', 'CO') and coalesce(p.parsit, '') <> 'I' and p.pardes like :0 order by p.pardes");
const QString &kSqlOperacao = kSqlPedidoOperacao;
const QString kListaOperacao = QStringLiteral(
    "select opnfcod as \"Código\", opnfdes || ' - ' || coalesce(opnfsta, '') as \"Descrição\" from opnf "
    "where coalesce(opnfsit, '') <> 'I' and opnfnat = 'E' and opnftopnfcod in ('CO', 'BO', 'CI', 'MP', 'IN') and opnfdes like :0 "
    "order by opnfdes");
const QString &kSqlPlano = kSqlPedidoPlano;
const QString kListaPlano = QStringLiteral(
    "select plpgcod as \"Código\", plpgdes as \"Descrição\" from plpg where plpgdisp = 'S' and plpgdes like :0 order by plpgdes");
const QString &kSqlCobranca = kSqlPedidoCobranca;
const QString kListaCobranca = QStringLiteral(
    "select tccod as \"Código\", tcdes as \"Descrição\" from tc where tcdispcompra = 'S' and tcdes like :0 order by tcdes");
// the representatives of the order's supplier (":1")
const QString &kSqlRepresentante = kSqlPedidoRepresentante;
const QString kListaRepresentante = QStringLiteral(
    "select p.parcod as \"Código\", p.pardes as \"Nome\", coalesce(p.pardddcel, '') || coalesce(p.parcel, '') as \"Celular\", "
    "coalesce(p.pardddfone, '') || coalesce(p.parfone, '') as \"Fone\", coalesce(p.paremail, '') as \"Email\", p.parcnpjcpf as \"CPF\" "
    "from rep r join par p on p.parcod = r.repparcod join fornrep fr on fr.fornrep_repparcod = r.repparcod "
    "join forn f on f.forparcod = fr.fornrep_forparcod where p.pardes like :0 and f.forparcod = :1 and coalesce(p.parsit, '') <> 'I' "
    "order by p.pardes");
// products of the supplier's catalogue with a stock row of the company (":1" company, ":2" supplier)
const QString kSqlProdutoFornecedor = QStringLiteral(
    "select p.prodes, coalesce(p.proref, '') from (select :0::integer as cod, :1::integer as emp, :2::integer as forn) x "
    "join pro p on p.procod = x.cod where exists (select 1 from est e where e.estprocod = p.procod and e.estempparcod = x.emp) "
    "and (exists (select 1 from fpe where fpeprocod = p.procod and fpeempparcod = x.emp and fpeforparcod = x.forn) "
    "or exists (select 1 from fae where faeprocod = p.procod and faeempparcod = x.emp and faeforparcod = x.forn))");
const QString kListaProdutoFornecedor = QStringLiteral(
    "select p.procod as \"Código\", p.prodes as \"Descrição\", coalesce(p.proref, '') as \"Referencia\" "
    "from (select cast(:0 as text) as padrao, :1::integer as emp, :2::integer as forn) x join pro p on cast(p.procod as text) like x.padrao "
    "where exists (select 1 from est e where e.estprocod = p.procod and e.estempparcod = x.emp) "
    "and (exists (select 1 from fpe where fpeprocod = p.procod and fpeempparcod = x.emp and fpeforparcod = x.forn) "
    "or exists (select 1 from fae where faeprocod = p.procod and faeempparcod = x.emp and faeforparcod = x.forn)) order by p.prodes");

// the unit and supplier-package columns of the product detail panels
const char *const kFichaTitulos[TFormPedCompra::kCamposFicha] = {"Prazo Forn.", "Ideal", "Disponível", "A Chegar", "Excesso", "Sugestão",
                                                 "Giro(Diário)", "Mínimo", "Duração", "Margem"};
const char *const kFichaUnidade[TFormPedCompra::kCamposFicha] = {"forpze", "qtideal", "est_qtdisp", "est_qtcompra", "qtexesso", "qtsug",
                                                 "est_girodia", "est_qtmin", "est_duracaodisp", "formargsegest"};
const char *const kFichaFornecedor[TFormPedCompra::kCamposFicha] = {"forpze", "for_qtideal", "for_est_qtdisp", "for_est_qtcompra", "for_qtexesso", "for_qtsug",
                                                    "for_est_girodia", "for_est_qtmin", "est_duracaodisp", "formargsegest"};
// "30-" one month ago, "60-" two, "90-" three, and the current month
const char *const kFichaNomesMeses[4] = {"des_mes_ant1", "des_mes_ant2", "des_mes_ant3", "des_mes_atual"};
const char *const kMesesUnidade[4] = {"qtant1", "qtant2", "qtant3", "qtatual"};
const char *const kMesesFornecedor[4] = {"for_qtant1", "for_qtant2", "for_qtant3", "for_qtatual"};

// the suggestion grid: title and column
const QList<QPair<QString, QString>> kColunasSugestao{
    {QStringLiteral("Cód. Fornecedor"), QStringLiteral("fpecodproforn")}, {QStringLiteral("Código"), QStringLiteral("est_pro_cod")},
    {QStringLiteral("Descrição"), QStringLiteral("est_pro_des")},        {QStringLiteral("Embalagem"), QStringLiteral("est_uve_des")},
    {QStringLiteral("Master"), QStringLiteral("est_uve_un")},            {QStringLiteral("Qtde. Sugerida"), QStringLiteral("for_qtsug")},
    {QStringLiteral("Vl Ult. Entrada"), QStringLiteral("for_est_vlultentr")},
    {QStringLiteral("Qtde Ult. Entrada"), QStringLiteral("for_est_qtultentr")},
    {QStringLiteral("Dt. Ult Entrada"), QStringLiteral("est_dtultentr")}, {QStringLiteral("Custo Compra"), QStringLiteral("for_est_custocompra")}};

const QColor kCorNoPedidoPC(0x00, 0x80, 0x00);

QString TextoValorPC(const QVariant &v, int casas)
{
    if (!v.isValid() || v.isNull()) return QString();
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.canConvert<Decimal>() && v.userType() == qMetaTypeId<Decimal>()) return v.value<Decimal>().paraTextoBR(casas);
    if (v.typeId() == QMetaType::Double) return Decimal::deTexto(QString::number(v.toDouble(), 'f', 6)).paraTextoBR(casas);
    return v.toString();
}

} // namespace

TFormPedCompra::TFormPedCompra(QWidget *pai) : TFormBase(pai), DM(std::make_unique<TDMPC>())
{
    setObjectName(QStringLiteral("FormPedCompra"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Manutenção de Pedidos de Compra"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoExcluir, BotaoBuscar,
                                           {"tbImprimir", "&Imprimir", "Imprime o pedido"}, BotaoSair}));
    tbNovo = BotaoBarra(this, QStringLiteral("tbNovo"));
    tbAlterar = BotaoBarra(this, QStringLiteral("tbAlterar"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    tbExcluir = BotaoBarra(this, QStringLiteral("tbExcluir"));
    tbBuscar = BotaoBarra(this, QStringLiteral("tbBuscar"));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));

    PageControl = new QTabWidget(corpo());
    PageControl->setObjectName(QStringLiteral("PageControl"));
    v->addWidget(PageControl, 1);

    // ---- "Cabecalho"
    auto *cab = new QWidget(PageControl);
    auto *fc = new QFormLayout(cab);
    EditPcCod = EditPC(cab, "EditPcCod", true);
    EditPcCod->setFocusPolicy(Qt::NoFocus);
    EditPcCod->setMaximumWidth(80);
    fc->addRow(QStringLiteral("Pedido"), EditPcCod);
    EditForCod = EditPC(cab, "EditForCod");
    EditForDes = EditPC(cab, "EditForDes", true);
    BtnFor = BotaoListaPC(cab, "BtnFor");
    fc->addRow(QStringLiteral("Fornecedor"), LinhaCodigoPC(EditForCod, BtnFor, {EditForDes}));
    EditOpnfCod = EditPC(cab, "EditOpnfCod");
    EditOpnfDes = EditPC(cab, "EditOpnfDes", true);
    BtnOpnf = BotaoListaPC(cab, "BtnOpnf");
    fc->addRow(QStringLiteral("Operação"), LinhaCodigoPC(EditOpnfCod, BtnOpnf, {EditOpnfDes}));
    EditPlpgCod = EditPC(cab, "EditPlpgCod");
    EditPlpgDes = EditPC(cab, "EditPlpgDes", true);
    BtnPlpg = BotaoListaPC(cab, "BtnPlpg");
    fc->addRow(QStringLiteral("Plano"), LinhaCodigoPC(EditPlpgCod, BtnPlpg, {EditPlpgDes}));
    EditTcCod = EditPC(cab, "EditTcCod");
    EditTcDes = EditPC(cab, "EditTcDes", true);
    BtnTc = BotaoListaPC(cab, "BtnTc");
    fc->addRow(QStringLiteral("Cobrança"), LinhaCodigoPC(EditTcCod, BtnTc, {EditTcDes}));
    ComboTipoFrete = new QComboBox(cab);
    ComboTipoFrete->setObjectName(QStringLiteral("ComboTipoFrete"));
    ComboTipoFrete->addItem(QStringLiteral("CIF"), QStringLiteral("C"));
    ComboTipoFrete->addItem(QStringLiteral("FOB"), QStringLiteral("F"));
    ComboTipoFrete->setToolTip(QStringLiteral("CIF: Frete pago pelo fornecedor    FOB: Frete pago pela empresa"));
    fc->addRow(QStringLiteral("Tipo de Frete"), ComboTipoFrete);
    EditRepCod = EditPC(cab, "EditRepCod");
    EditRepDes = EditPC(cab, "EditRepDes", true);
    EditRepCel = EditPC(cab, "EditRepCel", true);
    EditRepFone = EditPC(cab, "EditRepFone", true);
    EditRepEmail = EditPC(cab, "EditRepEmail", true);
    BtnRep = BotaoListaPC(cab, "BtnRep");
    BtnRepNovo = BotaoListaPC(cab, "BtnRepNovo", QStringLiteral("+"));
    auto *linhaRep = LinhaCodigoPC(EditRepCod, BtnRep, {EditRepDes});
    linhaRep->addWidget(BtnRepNovo);
    fc->addRow(QStringLiteral("Representante"), linhaRep);
    auto *contato = new QHBoxLayout;
    for (auto [t, e] : {std::pair{"Celular", EditRepCel}, std::pair{"Fone", EditRepFone}, std::pair{"Email", EditRepEmail}}) {
        contato->addWidget(new QLabel(QString::fromLatin1(t), cab));
        contato->addWidget(e, 1);
    }
    fc->addRow(QString(), contato);
    auto *datas = new QHBoxLayout;
    EditSta = EditPC(cab, "EditSta", true);
    EditDtProg = new QDateEdit(cab);
    EditDtProg->setObjectName(QStringLiteral("EditDtProg"));
    EditDtProg->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    EditDtProg->setCalendarPopup(true);
    EditDtLanc = EditPC(cab, "EditDtLanc", true);
    EditQtdeDias = EditPC(cab, "EditQtdeDias");
    SomenteDigitosPC(EditQtdeDias, QStringLiteral("[0-9,]*"));
    for (auto [t, w] : {std::pair<const char *, QWidget *>{"Status", EditSta}, {"Dt. Previsão Entrega", EditDtProg},
                        {"Dt.Lançamento", EditDtLanc}, {"Qtde de Dias", EditQtdeDias}}) {
        datas->addWidget(new QLabel(QString::fromUtf8(t), cab));
        datas->addWidget(w);
    }
    fc->addRow(QString(), datas);
    auto *totais = new QGroupBox(QStringLiteral("Totais"), cab);
    auto *gt = new QGridLayout(totais);
    EditTotFrete = EditPC(totais, "EditTotFrete", true);
    EditTotIPI = EditPC(totais, "EditTotIPI", true);
    EditTotST = EditPC(totais, "EditTotST", true);
    EditTotOutras = EditPC(totais, "EditTotOutras", true);
    EditTotICMS = EditPC(totais, "EditTotICMS", true);
    EditTotPisCofins = EditPC(totais, "EditTotPisCofins", true);
    EditTotDesc = EditPC(totais, "EditTotDesc", true);
    EditTotDespForn = EditPC(totais, "EditTotDespForn", true);
    const QList<QPair<const char *, QLineEdit *>> tot{{"Frete:", EditTotFrete},   {"IPI:", EditTotIPI},
                                                      {"ST:", EditTotST},         {"Outras Desp.:", EditTotOutras},
                                                      {"ICMS:", EditTotICMS},     {"Pis/Cofins", EditTotPisCofins},
                                                      {"Desconto:", EditTotDesc}, {"Desp. Forn.:", EditTotDespForn}};
    for (int k = 0; k < tot.size(); ++k) {
        gt->addWidget(new QLabel(QString::fromUtf8(tot[k].first), totais), k / 4, (k % 4) * 2);
        gt->addWidget(tot[k].second, k / 4, (k % 4) * 2 + 1);
    }
    fc->addRow(totais);
    MemoObs = new QPlainTextEdit(cab);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    fc->addRow(QStringLiteral("Obs.:"), MemoObs);
    AdicionarPaginaRolavel(PageControl, cab, QStringLiteral("Cabecalho"));

    // ---- "Itens/Busca"
    auto *busca = new QWidget(PageControl);
    auto *vb = new QVBoxLayout(busca);
    GroupFiltros = new QGroupBox(QStringLiteral("Filtros ( Ctrl + F )"), busca);
    GroupFiltros->setObjectName(QStringLiteral("GroupFiltros"));
    GroupFiltros->setCheckable(true);
    GroupFiltros->setChecked(true);
    auto *gf = new QGridLayout(GroupFiltros);
    EditDeppCod = EditPC(GroupFiltros, "EditDeppCod");
    EditSecpCod = EditPC(GroupFiltros, "EditSecpCod");
    EditCatCod = EditPC(GroupFiltros, "EditCatCod");
    EditScatCod = EditPC(GroupFiltros, "EditScatCod");
    for (QLineEdit *e : {EditDeppCod, EditSecpCod, EditCatCod, EditScatCod}) SomenteDigitosPC(e);
    const QList<QPair<const char *, QLineEdit *>> classes{
        {"Departamento", EditDeppCod}, {"Seção", EditSecpCod}, {"Categoria", EditCatCod}, {"SubCategoria", EditScatCod}};
    QLineEdit *descricoesClasse[4];
    QPushButton *botoesClasse[4];
    for (int k = 0; k < classes.size(); ++k) {
        descricoesClasse[k] = EditPC(GroupFiltros, "", true);
        botoesClasse[k] = BotaoListaPC(GroupFiltros, "");
        gf->addWidget(new QLabel(QString::fromUtf8(classes[k].first), GroupFiltros), 0, k);
        gf->addLayout(LinhaCodigoPC(classes[k].second, botoesClasse[k], {descricoesClasse[k]}), 1, k);
    }
    // the cascading classification lookup: each level lists the children of the levels above
    new TCriadorLookUpDepartamentalizacao(EditDeppCod, descricoesClasse[0], botoesClasse[0], EditSecpCod, descricoesClasse[1],
                                          botoesClasse[1], EditCatCod, descricoesClasse[2], botoesClasse[2], EditScatCod,
                                          descricoesClasse[3], botoesClasse[3], this);
    EditFiltroProCod = EditPC(GroupFiltros, "EditFiltroProCod");
    EditFiltroProDes = EditPC(GroupFiltros, "EditFiltroProDes", true);
    BtnFiltroPro = BotaoListaPC(GroupFiltros, "BtnFiltroPro");
    gf->addWidget(new QLabel(QStringLiteral("Produto"), GroupFiltros), 2, 0);
    gf->addLayout(LinhaCodigoPC(EditFiltroProCod, BtnFiltroPro, {EditFiltroProDes}), 3, 0, 1, 2);
    ComboTipoFornecedor = new QComboBox(GroupFiltros);
    ComboTipoFornecedor->setObjectName(QStringLiteral("ComboTipoFornecedor"));
    ComboTipoFornecedor->addItems({QStringLiteral("Principal"), QStringLiteral("Alternativo"), QStringLiteral("Principal/Alternativo")});
    ComboTipoFornecedor->setCurrentIndex(2);
    gf->addWidget(new QLabel(QStringLiteral("Fornecedor"), GroupFiltros), 2, 2);
    gf->addWidget(ComboTipoFornecedor, 3, 2);
    ComboOrdem = new QComboBox(GroupFiltros);
    ComboOrdem->setObjectName(QStringLiteral("ComboOrdem"));
    ComboOrdem->addItems({QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Giro do Dia "), QString()});
    ComboOrdem->setCurrentIndex(2);
    CheckDecrescente = new QCheckBox(QStringLiteral("Decrescente"), GroupFiltros);
    CheckDecrescente->setObjectName(QStringLiteral("CheckDecrescente"));
    CheckDecrescente->setChecked(true);
    gf->addWidget(new QLabel(QStringLiteral("Ordem"), GroupFiltros), 2, 3);
    auto *ordem = new QHBoxLayout;
    ordem->addWidget(ComboOrdem);
    ordem->addWidget(CheckDecrescente);
    gf->addLayout(ordem, 3, 3);
    EditMinimoDe = EditPC(GroupFiltros, "EditMinimoDe");
    EditMinimoAte = EditPC(GroupFiltros, "EditMinimoAte");
    SomenteDigitosPC(EditMinimoDe, QStringLiteral("[0-9,]*"));
    SomenteDigitosPC(EditMinimoAte, QStringLiteral("[0-9,]*"));
    auto *minimo = new QHBoxLayout;
    minimo->addWidget(EditMinimoDe);
    minimo->addWidget(new QLabel(QStringLiteral("a"), GroupFiltros));
    minimo->addWidget(EditMinimoAte);
    gf->addWidget(new QLabel(QStringLiteral("Estoque Mínimo"), GroupFiltros), 4, 0);
    gf->addLayout(minimo, 5, 0, 1, 2);
    FrameSugestao = new QWidget(GroupFiltros);
    FrameSugestao->setObjectName(QStringLiteral("FrameSugestao"));
    auto *sugestao = new QHBoxLayout(FrameSugestao);
    EditSugestaoDe = EditPC(FrameSugestao, "EditSugestaoDe");
    EditSugestaoAte = EditPC(FrameSugestao, "EditSugestaoAte");
    sugestao->addWidget(new QLabel(QStringLiteral("Sugestão de compra"), FrameSugestao));
    sugestao->addWidget(EditSugestaoDe);
    sugestao->addWidget(new QLabel(QStringLiteral("a"), FrameSugestao));
    sugestao->addWidget(EditSugestaoAte);
    gf->addWidget(FrameSugestao, 6, 0, 1, 2);
    FrameSugestao->hide();
    ComboCondicao = new QComboBox(GroupFiltros);
    ComboCondicao->setObjectName(QStringLiteral("ComboCondicao"));
    ComboCondicao->addItems({QStringLiteral("Todos"), QStringLiteral("com sugestão de Compra"), QStringLiteral("com excesso")});
    gf->addWidget(new QLabel(QStringLiteral("Condição"), GroupFiltros), 4, 2);
    gf->addWidget(ComboCondicao, 5, 2);
    vb->addWidget(GroupFiltros);
    auto *linhaBusca = new QHBoxLayout;
    EditBusca = EditPC(busca, "EditBusca");
    // the apostrophe is refused
    SomenteDigitosPC(EditBusca, QStringLiteral("[^']*"));
    bbSelPro = new QPushButton(QStringLiteral("&Selecionar"), busca);
    bbSelPro->setObjectName(QStringLiteral("bbSelPro"));
    bbSelPro->setAutoDefault(false);
    // clicking it keeps the typed search (leaving "Busca" empties it)
    bbSelPro->setFocusPolicy(Qt::NoFocus);
    linhaBusca->addWidget(new QLabel(QStringLiteral("Busca"), busca));
    linhaBusca->addWidget(EditBusca, 1);
    linhaBusca->addWidget(bbSelPro);
    vb->addLayout(linhaBusca);
    QStringList titulos;
    for (const auto &c : kColunasSugestao) titulos << c.first;
    GridSugestao = GradePC(busca, "GridSugestao", titulos);
    vb->addWidget(GridSugestao, 1);
    auto *ficha = new QGroupBox(QStringLiteral("Ficha Técnica do Produto"), busca);
    auto *hf = new QHBoxLayout(ficha);
    for (int lado = 0; lado < 2; ++lado) {
        auto *g = new QGroupBox(lado == 0 ? QStringLiteral("Unidade") : QStringLiteral("Embalagem de Fornecedor"), ficha);
        auto *l = new QGridLayout(g);
        QLineEdit **alvo = lado == 0 ? FichaUnidade : FichaFornecedor;
        for (int k = 0; k < kCamposFicha; ++k) {
            alvo[k] = EditPC(g, "", true);
            alvo[k]->setObjectName(QStringLiteral("%1%2").arg(lado == 0 ? QStringLiteral("FichaUn_") : QStringLiteral("FichaForn_"))
                                       .arg(QString::fromLatin1(lado == 0 ? kFichaUnidade[k] : kFichaFornecedor[k])));
            l->addWidget(new QLabel(QString::fromUtf8(kFichaTitulos[k]), g), (k / 6) * 2, k % 6);
            l->addWidget(alvo[k], (k / 6) * 2 + 1, k % 6);
        }
        auto *vendas = new QLabel(QStringLiteral("Qtde. Venda em Dias"), g);
        l->addWidget(vendas, 4, 0, 1, 6);
        for (int m = 0; m < 4; ++m) {
            FichaMeses[lado][m] = EditPC(g, "", true);
            FichaMeses[lado][m]->setObjectName(QStringLiteral("FichaMes%1_%2").arg(lado).arg(m));
            FichaRotulosMeses[lado][m] = new QLabel(m < 3 ? QStringLiteral("%1-").arg((m + 1) * 30) : QString(), g);
            l->addWidget(FichaRotulosMeses[lado][m], 5, m);
            l->addWidget(FichaMeses[lado][m], 6, m);
        }
        QPushButton *chegar = BotaoListaPC(g, lado == 0 ? "BtnChegarUnidade" : "BtnChegarFornecedor", QStringLiteral(">>"));
        (lado == 0 ? BtnChegarUnidade : BtnChegarFornecedor) = chegar;
        l->addWidget(chegar, 6, 5);
        hf->addWidget(g);
    }
    vb->addWidget(ficha);
    BtnChegar = BotaoListaPC(busca, "BtnChegar", QStringLiteral(">>"));
    BtnChegar->setToolTip(QStringLiteral("Pedidos a Chegar"));
    vb->addWidget(BtnChegar);
    AdicionarPaginaRolavel(PageControl, busca, QStringLiteral("Itens/Busca"));

    // ---- "Itens/Inseridos"
    auto *inseridos = new QWidget(PageControl);
    auto *vi = new QVBoxLayout(inseridos);
    GridItens = GradePC(inseridos, "GridItens",
                      {QStringLiteral("Cod"), QStringLiteral("Produto"), QStringLiteral("Peso.Entr."), QStringLiteral("Emb.Entr."),
                       QStringLiteral("Qtde.Entr."), QStringLiteral("Mult.Entr."), QStringLiteral("Valor Unit."), QStringLiteral("Valor Total")});
    vi->addWidget(GridItens);
    PageControl->addTab(inseridos, QStringLiteral("Itens/Inseridos"));

    // ---- "Pagamento"
    auto *pagamento = new QWidget(PageControl);
    auto *vp = new QVBoxLayout(pagamento);
    GridParcelas = GradePC(pagamento, "GridParcelas",
                         {QStringLiteral("Parcela"), QStringLiteral("Cobrança"), QStringLiteral("Descrição"), QStringLiteral("Valor"),
                          QStringLiteral("Dt. Venc.")});
    vp->addWidget(GridParcelas, 1);
    auto *painel = new QGroupBox(pagamento);
    painel->setObjectName(QStringLiteral("PainelParcela"));
    auto *hp = new QHBoxLayout(painel);
    EditParcela = EditPC(painel, "EditParcela");
    SomenteDigitosPC(EditParcela);
    EditParcTcCod = EditPC(painel, "EditParcTcCod");
    EditParcTcDes = EditPC(painel, "EditParcTcDes", true);
    BtnParcTc = BotaoListaPC(painel, "BtnParcTc");
    EditParcValor = EditPC(painel, "EditParcValor");
    SomenteDigitosPC(EditParcValor, QStringLiteral("[0-9,]*"));
    EditParcVenc = EditPC(painel, "EditParcVenc");
    EditParcVenc->setInputMask(QStringLiteral("99/99/9999;_"));
    hp->addWidget(new QLabel(QStringLiteral("Parcela"), painel));
    hp->addWidget(EditParcela);
    hp->addWidget(new QLabel(QStringLiteral("Tipo de Cobrança"), painel));
    hp->addLayout(LinhaCodigoPC(EditParcTcCod, BtnParcTc, {EditParcTcDes}), 1);
    hp->addWidget(new QLabel(QStringLiteral("Valor"), painel));
    hp->addWidget(EditParcValor);
    hp->addWidget(new QLabel(QStringLiteral("Vencimento"), painel));
    hp->addWidget(EditParcVenc);
    vp->addWidget(painel);
    PageControl->addTab(pagamento, QStringLiteral("Pagamento"));

    // ---- "Pedidos a Chegar"
    auto *chegarPg = new QWidget(PageControl);
    auto *vc = new QVBoxLayout(chegarPg);
    auto *hc = new QHBoxLayout;
    EditChegarProCod = EditPC(chegarPg, "EditChegarProCod", true);
    EditChegarProDes = EditPC(chegarPg, "EditChegarProDes", true);
    EditChegarUve = EditPC(chegarPg, "EditChegarUve", true);
    hc->addWidget(EditChegarProCod);
    hc->addWidget(EditChegarProDes, 1);
    hc->addWidget(EditChegarUve);
    vc->addLayout(hc);
    GridChegar = GradePC(chegarPg, "GridChegar",
                       {QStringLiteral("Pedido"), QStringLiteral("Valor"), QStringLiteral("Fornecedor"), QStringLiteral("Nome"),
                        QStringLiteral("Dt. Programação"), QStringLiteral("Qtde"), QStringLiteral("Mult"), QStringLiteral("Qtde Total")});
    vc->addWidget(GridChegar, 1);
    BtnChegarOK = new QPushButton(QStringLiteral("&OK"), chegarPg);
    BtnChegarOK->setObjectName(QStringLiteral("BtnChegarOK"));
    vc->addWidget(BtnChegarOK);
    PageControl->addTab(chegarPg, QStringLiteral("Pedidos a Chegar"));
    PageControl->setTabVisible(PgPedidosChegar, false);

    auto *geral = new QGroupBox(QStringLiteral("Total Geral"), corpo());
    auto *hg = new QHBoxLayout(geral);
    EditValorProdutos = EditPC(geral, "EditValorProdutos", true);
    EditPesoTotal = EditPC(geral, "EditPesoTotal", true);
    hg->addWidget(new QLabel(QStringLiteral("Valor Produtos:"), geral));
    hg->addWidget(EditValorProdutos);
    hg->addWidget(new QLabel(QStringLiteral("Peso Total (kg):"), geral));
    hg->addWidget(EditPesoTotal);
    v->addWidget(geral);

    // ---- lookups: the window's own exits run the lookup and then what follows a choice
    // an edit left for another window (a message, a list) is not left by the user: its exit
    // runs when the focus moves inside this window (or Enter stays in the edit)
    const auto paraDialogo = [this] {
        const QWidget *foco = QApplication::focusWidget();
        return !foco || foco->window() != window();
    };
    connect(EditForCod, &QLineEdit::editingFinished, this, [this, paraDialogo] {
        if (!paraDialogo()) ExecutarTratandoExcecao([this] { SairFornecedor(); });
    });
    connect(EditOpnfCod, &QLineEdit::editingFinished, this, [this, paraDialogo] {
        if (paraDialogo()) return;
        ExecutarTratandoExcecao([this] {
            m_lookupOpnf->Pesquisar(EditOpnfCod);
            DM->Pedido.operacao = EditOpnfCod->text().toInt();
            CarregarOperacaoFiscalGlobal(DM->Pedido.operacao);
        });
    });
    connect(EditRepCod, &QLineEdit::editingFinished, this, [this, paraDialogo] {
        if (paraDialogo()) return;
        ExecutarTratandoExcecao([this] {
            if (EditRepCod->text().isEmpty()) return;
            if (EditForCod->text().toInt() <= 0) {
                MostrarMensagem(QStringLiteral("Selecione o Fornecedor"), tmAdvertencia);
                EditRepCod->clear();
                return;
            }
            m_lookupRep->ParametrosAdicionais = {EditForCod->text().toInt()};
            if (m_lookupRep->Pesquisar(EditRepCod) && EditRepCod->text().toInt() > 0 && m_estado != Consulta) {
                PageControl->setCurrentIndex(PgItensBusca);
                SelecionarSugestao();
            }
        });
    });
    connect(EditFiltroProCod, &QLineEdit::editingFinished, this, [this, paraDialogo] {
        if (paraDialogo()) return;
        ExecutarTratandoExcecao([this] {
            if (EditFiltroProCod->text().isEmpty()) return;
            if (EditForCod->text().toInt() <= 0) {
                MostrarMensagem(QStringLiteral("Selecione o fornecedor."), tmInformacao);
                EditFiltroProCod->clear();
                EditFiltroProDes->clear();
                return;
            }
            m_lookupPro->ParametrosAdicionais = {EmpresaAtual, EditForCod->text().toInt()};
            m_lookupPro->Pesquisar(EditFiltroProCod);
        });
    });
    m_lookupFor = VincularLookupCodigo(EditForCod, BtnFor, kSqlFornecedor, kListaFornecedor, {EditForDes});
    m_lookupOpnf = VincularLookupCodigo(EditOpnfCod, BtnOpnf, kSqlOperacao, kListaOperacao, {EditOpnfDes});
    m_lookupPlpg = VincularLookupCodigo(EditPlpgCod, BtnPlpg, kSqlPlano, kListaPlano, {EditPlpgDes});
    m_lookupTc = VincularLookupCodigo(EditTcCod, BtnTc, kSqlCobranca, kListaCobranca, {EditTcDes});
    m_lookupRep = VincularLookupCodigo(EditRepCod, BtnRep, kSqlRepresentante, kListaRepresentante,
                                       {EditRepDes, EditRepCel, EditRepFone, EditRepEmail});
    m_lookupParcTc = VincularLookupCodigo(EditParcTcCod, BtnParcTc, kSqlCobranca, kListaCobranca, {EditParcTcDes});
    m_lookupPro = VincularLookupCodigo(EditFiltroProCod, BtnFiltroPro, kSqlProdutoFornecedor, kListaProdutoFornecedor,
                                       {EditFiltroProDes});
    // the representative's list needs a supplier
    disconnect(BtnRep, nullptr, nullptr, nullptr);
    connect(BtnRep, &QPushButton::clicked, this, [this] {
        ExecutarTratandoExcecao([this] {
            if (EditForCod->text().toInt() <= 0) {
                MostrarMensagem(QStringLiteral("Selecione o Fornecedor"), tmAdvertencia);
                return;
            }
            m_lookupRep->ParametrosAdicionais = {EditForCod->text().toInt()};
            if (m_lookupRep->Pesquisar(BtnRep) && EditRepCod->text().toInt() > 0 && m_estado != Consulta) {
                PageControl->setCurrentIndex(PgItensBusca);
                SelecionarSugestao();
            }
        });
    });
    disconnect(BtnFor, nullptr, nullptr, nullptr);
    connect(BtnFor, &QPushButton::clicked, this, [this] {
        ExecutarTratandoExcecao([this] {
            if (m_lookupFor->Pesquisar(BtnFor)) SairFornecedor();
        });
    });
    disconnect(BtnFiltroPro, nullptr, nullptr, nullptr);
    connect(BtnFiltroPro, &QPushButton::clicked, this, [this] {
        ExecutarTratandoExcecao([this] {
            if (EditForCod->text().toInt() <= 0) {
                MostrarMensagem(QStringLiteral("Selecione o fornecedor."), tmInformacao);
                return;
            }
            m_lookupPro->ParametrosAdicionais = {EmpresaAtual, EditForCod->text().toInt()};
            m_lookupPro->Pesquisar(BtnFiltroPro);
        });
    });
    connect(BtnRepNovo, &QPushButton::clicked, this, [this] {
        ExecutarTratandoExcecao([] { AbrirRotinaPorChave(QStringLiteral("formrep")); });
    });

    // ---- toolbar
    connect(tbNovo, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Novo(); }); });
    connect(tbAlterar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Alterar(); }); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { Gravar(); });
    connect(tbExcluir, &QToolButton::clicked, this, [this] { Excluir(); });
    connect(tbBuscar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Buscar(); }); });
    connect(tbImprimir, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(); }); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);

    // ---- pages, suggestion, items, instalments
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int p) {
        if (m_trocandoPagina) return;
        ExecutarTratandoExcecao([this, p] { MudarPagina(p); });
    });
    connect(bbSelPro, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { SelecionarSugestao(); }); });
    connect(GridSugestao, &QTableWidget::cellDoubleClicked, this,
            [this](int l, int) { ExecutarTratandoExcecao([this, l] { AdicionarProdutoSugestao(l); }); });
    connect(GridSugestao, &QTableWidget::currentCellChanged, this, [this](int l) { mostrarFicha(l); });
    connect(GridSugestao->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { BuscarNaColunaTabela(GridSugestao, c); });
    connect(GridItens, &QTableWidget::cellDoubleClicked, this,
            [this](int l, int) { ExecutarTratandoExcecao([this, l] { EditarItemPedido(l); }); });
    auto chegar = [this] {
        const int l = GridSugestao->currentRow();
        if (l >= 0 && l < m_sugestao.size()) MostrarPedidosChegar(m_sugestao[l].value(QStringLiteral("est_pro_cod")).toInt());
    };
    for (QPushButton *b : {BtnChegarUnidade, BtnChegarFornecedor, BtnChegar})
        connect(b, &QPushButton::clicked, this, [chegar] { ExecutarTratandoExcecao(chegar); });
    connect(BtnChegarOK, &QPushButton::clicked, this, [this] { FecharPedidosChegar(); });
    connect(EditParcela, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { SairNumeroParcela(); }); });
    connect(GridParcelas, &QTableWidget::cellDoubleClicked, this, [this](int l, int) {
        if (m_estado == Consulta || l < 0 || l >= DM->Pedido.parcelas.size()) return;
        m_parcelaAoEntrar.clear();
        EditParcela->setText(QString::number(DM->Pedido.parcelas[l].numero));
        ExecutarTratandoExcecao([this] { SairNumeroParcela(); });
    });
    // leaving the instalment panel clears its edits
    connect(qApp, &QApplication::focusChanged, this, [this, painel](QWidget *antes, QWidget *depois) {
        if (antes && painel->isAncestorOf(antes) && !(depois && painel->isAncestorOf(depois)))
            for (QLineEdit *e : {EditParcela, EditParcTcCod, EditParcTcDes, EditParcValor, EditParcVenc}) e->clear();
    });
    EditParcela->installEventFilter(this);
    EditBusca->installEventFilter(this);
    definirKeyPreview(true);

    Dialogo = new TFormPedCompraIncluiPCI(DM.get(), this);
    FormPedCompraIncluiPCI = Dialogo;
    Dialogo->AoIncluir = [this](int produto) { itemIncluido(produto); };
    // the dialog writes the item into the order in memory; the order is written by "&Gravar"
    declararSemGravacao(Dialogo->bbIncluirItem);

    CarregarPedido(0);
    definirEstado(Consulta);
}

TFormPedCompra::~TFormPedCompra()
{
    if (FormPedCompraIncluiPCI == Dialogo) FormPedCompraIncluiPCI = nullptr;
}

// ---------------------------------------------------------------- states and display

void TFormPedCompra::definirEstado(TEstado e)
{
    m_estado = e;
    const bool editando = e != Consulta;
    const bool carregado = DM->Carregado();
    tbNovo->setEnabled(!editando);
    tbAlterar->setEnabled(!editando && carregado && DM->Status == QLatin1String("AA"));
    tbExcluir->setEnabled(!editando && carregado && DM->Status == QLatin1String("AA"));
    tbGravar->setEnabled(editando);
    tbBuscar->setEnabled(!editando);
    tbImprimir->setEnabled(!editando && carregado);
    for (QWidget *w : std::initializer_list<QWidget *>{BtnRep, BtnPlpg, BtnTc, BtnParcTc, GroupFiltros, bbSelPro, EditBusca, GridSugestao,
                                                       GridItens, GridParcelas, EditParcela, EditParcTcCod, EditParcValor, EditParcVenc,
                                                       EditRepCod, EditPlpgCod, EditTcCod, ComboTipoFrete, EditDtProg, EditQtdeDias})
        w->setEnabled(editando);
    MemoObs->setReadOnly(!editando);
    // supplier and operation only while the order has no item
    const bool semItens = DM->Pedido.itens.isEmpty();
    for (QWidget *w : std::initializer_list<QWidget *>{EditForCod, BtnFor, EditOpnfCod, BtnOpnf}) w->setEnabled(editando && semItens);
}

void TFormPedCompra::mostrarTotais()
{
    const TTotaisPedido t = DM->Totais();
    EditValorProdutos->setText(FormatoPC(t.total, 2));
    EditPesoTotal->setText(FormatoPC(DM->Peso(), 2));
    EditTotFrete->setText(FormatoPC(t.frete, 2));
    EditTotIPI->setText(FormatoPC(t.ipi, 2));
    EditTotST->setText(FormatoPC(t.st, 2));
    EditTotOutras->setText(FormatoPC(t.outrasDesp, 2));
    EditTotICMS->setText(FormatoPC(t.icms, 2));
    EditTotPisCofins->setText(FormatoPC(t.pisCofins, 2));
    EditTotDesc->setText(FormatoPC(t.desconto, 2));
    EditTotDespForn->setText(FormatoPC(t.despForn, 2));
}

void TFormPedCompra::mostrarItens()
{
    const QList<TItemPedidoGravar> &itens = DM->Pedido.itens;
    GridItens->setRowCount(int(itens.size()));
    for (int k = 0; k < itens.size(); ++k) {
        const TItemPedidoGravar &i = itens[k];
        CelulaPC(GridItens, k, 0, QString::number(i.produto));
        CelulaPC(GridItens, k, 1, ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod = :0"), i.produto)));
        CelulaPC(GridItens, k, 2, FormatoPC(DM->PesoItem(i), 2), true);
        CelulaPC(GridItens, k, 3, i.descricaoEmbalagem);
        CelulaPC(GridItens, k, 4, FormatoPC(i.calculo.quantidade, 0), true);
        CelulaPC(GridItens, k, 5, FormatoPC(i.calculo.multiplicador, 0), true);
        CelulaPC(GridItens, k, 6, FormatoPC(i.calculo.valorEmbalagem, 3), true);
        // the line total only for a multiplier above 0
        CelulaPC(GridItens, k, 7, i.calculo.multiplicador > Decimal(0) ? FormatoPC(i.calculo.valorEmbalagem * i.calculo.quantidade, 2) : QString(),
               true);
    }
    m_listaProdutos = DM->ListaProdutos();
    mostrarTotais();
}

void TFormPedCompra::mostrarParcelas()
{
    const QList<TParcelaPedido> &ps = DM->Pedido.parcelas;
    GridParcelas->setRowCount(int(ps.size()));
    for (int k = 0; k < ps.size(); ++k) {
        CelulaPC(GridParcelas, k, 0, QString::number(ps[k].numero));
        CelulaPC(GridParcelas, k, 1, ps[k].cobranca > 0 ? QString::number(ps[k].cobranca) : QString());
        CelulaPC(GridParcelas, k, 2, ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = :0"), ps[k].cobranca)));
        CelulaPC(GridParcelas, k, 3, FormatoPC(ps[k].valor, 2), true);
        CelulaPC(GridParcelas, k, 4, ps[k].vencimento.toString(QStringLiteral("dd/MM/yyyy")));
    }
}

void TFormPedCompra::descreverCabecalho()
{
    const TPedidoCompra &p = DM->Pedido;
    auto desc = [](const QString &sql, int codigo) {
        return codigo > 0 ? ValorTexto(SelecionarValor(sql, codigo)) : QString();
    };
    EditForDes->setText(desc(QStringLiteral("select pardes from par where parcod = :0"), p.fornecedor));
    const QVariantList rep = SelecionarValor(
        QStringLiteral("select pardes, coalesce(pardddcel, '') || coalesce(parcel, ''), coalesce(pardddfone, '') || coalesce(parfone, ''), "
                       "coalesce(paremail, '') from par where parcod = :0"),
        p.representante).toList();
    EditRepDes->setText(p.representante > 0 ? rep.value(0).toString() : QString());
    EditRepCel->setText(p.representante > 0 ? rep.value(1).toString() : QString());
    EditRepFone->setText(p.representante > 0 ? rep.value(2).toString() : QString());
    EditRepEmail->setText(p.representante > 0 ? rep.value(3).toString() : QString());
    EditOpnfDes->setText(desc(QStringLiteral("select opnfdes || ' - ' || coalesce(opnfsta, '') from opnf where opnfcod = :0"), p.operacao));
    EditPlpgDes->setText(desc(QStringLiteral("select plpgdes from plpg where plpgcod = :0"), p.plano));
    EditTcDes->setText(desc(QStringLiteral("select tcdes from tc where tccod = :0"), p.cobranca));
}

void TFormPedCompra::mostrarCabecalho()
{
    const TPedidoCompra &p = DM->Pedido;
    auto cod = [](int c) { return c > 0 ? QString::number(c) : QString(); };
    EditPcCod->setText(cod(p.codigo));
    EditForCod->setText(cod(p.fornecedor));
    EditRepCod->setText(cod(p.representante));
    EditOpnfCod->setText(cod(p.operacao));
    EditPlpgCod->setText(cod(p.plano));
    EditTcCod->setText(cod(p.cobranca));
    ComboTipoFrete->setCurrentIndex(p.tipoFrete == QLatin1String("C") ? 0 : p.tipoFrete == QLatin1String("F") ? 1 : -1);
    EditSta->setText(DM->Status);
    EditDtProg->setDate(p.dataProgramacao.isValid() ? p.dataProgramacao : QDate::currentDate());
    EditDtLanc->setText(DM->Lancamento.isValid() ? DM->Lancamento.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString());
    EditQtdeDias->setText(p.qtdeDias > Decimal(0) ? FormatoPC(p.qtdeDias, 2) : QString());
    MemoObs->setPlainText(p.observacao);
    descreverCabecalho();
}

void TFormPedCompra::lerCabecalho()
{
    TPedidoCompra &p = DM->Pedido;
    p.fornecedor = EditForCod->text().toInt();
    p.representante = EditRepCod->text().toInt();
    p.operacao = EditOpnfCod->text().toInt();
    p.plano = EditPlpgCod->text().toInt();
    p.cobranca = EditTcCod->text().toInt();
    p.tipoFrete = ComboTipoFrete->currentData().toString();
    p.dataProgramacao = EditDtProg->date();
    p.qtdeDias = TextoParaValor(EditQtdeDias->text());
    p.observacao = MemoObs->toPlainText();
}

void TFormPedCompra::CarregarPedido(int codigo)
{
    DM->Abrir(codigo);
    CarregarOperacaoFiscalGlobal(DM->Pedido.operacao);
    mostrarCabecalho();
    mostrarItens();
    mostrarParcelas();
    m_sugestao.clear();
    GridSugestao->setRowCount(0);
    definirEstado(Consulta);
}

// ---------------------------------------------------------------- toolbar

void TFormPedCompra::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    ExecutarComando(QStringLiteral("select f_tratar_estoquecompra(:0)"), EmpresaAtual);
    m_trocandoPagina = true;
    PageControl->setCurrentIndex(PgCabecalho);
    m_trocandoPagina = false;
    DM->Novo();
    mostrarCabecalho();
    mostrarItens();
    mostrarParcelas();
    m_sugestao.clear();
    GridSugestao->setRowCount(0);
    ComboTipoFornecedor->setCurrentIndex(2);
    definirEstado(Insercao);
    EditOpnfCod->setFocus();
}

void TFormPedCompra::Alterar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (!DM->Carregado()) return;
    ExecutarComando(QStringLiteral("select f_tratar_estoquecompra(:0)"), EmpresaAtual);
    definirEstado(Edicao);
}

void TFormPedCompra::Desistir()
{
    if (m_estado == Consulta) return;
    if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes) return;
    CarregarPedido(DM->Pedido.codigo);
}

void TFormPedCompra::focarCabecalho(QWidget *campo, const QString &mensagem)
{
    m_trocandoPagina = true;
    PageControl->setCurrentIndex(PgCabecalho);
    m_trocandoPagina = false;
    if (campo) campo->setFocus();
    MostrarMensagem(mensagem, tmAdvertencia);
}

bool TFormPedCompra::conferirCodigoEmEdicao()
{
    QWidget *foco = focusWidget();
    const struct {
        QLineEdit *edit;
        const QString &sql;
        const char *rotulo;
    } codigos[] = {{EditForCod, kSqlFornecedor, "Fornecedor"},
                   {EditOpnfCod, kSqlOperacao, "Operação"},
                   {EditPlpgCod, kSqlPlano, "Plano"},
                   {EditTcCod, kSqlCobranca, "Cobrança"},
                   {EditRepCod, kSqlRepresentante, "Representante"}};
    for (const auto &c : codigos) {
        const QString texto = c.edit->text().trimmed();
        if (foco != c.edit || texto.isEmpty()) continue;
        bool numero = false;
        const int codigo = texto.toInt(&numero);
        QVariantList args{codigo};
        if (c.edit == EditRepCod) args << EditForCod->text().toInt();
        if (numero && codigo > 0 && ExisteRegistro(c.sql, QVariant(args))) return true;
        focarCabecalho(c.edit, MensagemCodigoInexistente(QString::fromUtf8(c.rotulo)));
        return false;
    }
    return true;
}

bool TFormPedCompra::Gravar()
{
    if (!exigirDireito(m_estado == Insercao ? TDireito::Incluir : TDireito::Alterar)) return false;
    if (m_estado == Consulta) return false;
    try {
        if (!conferirCodigoEmEdicao()) return false;
        lerCabecalho();
        TPedidoCompra &p = DM->Pedido;
        if (p.representante <= 0 &&
            MostrarMensagem(QStringLiteral("O campo \"Representante\" não foi preenchido.\r\nDeseja informar?"), tmConfirmacao) == mrYes) {
            m_trocandoPagina = true;
            PageControl->setCurrentIndex(PgCabecalho);
            m_trocandoPagina = false;
            EditRepCod->setFocus();
            return false;
        }
        if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar esse Pedido de Compra?"), tmConfirmacao) != mrYes) return false;
        if (p.cobranca <= 0) return focarCabecalho(EditTcCod, QStringLiteral("Selecione o Tipo de Cobrança do pedido.")), false;
        if (p.fornecedor <= 0) return focarCabecalho(EditForCod, QStringLiteral("Selecione o Fornecedor do pedido.")), false;
        if (p.operacao <= 0) return focarCabecalho(EditOpnfCod, QStringLiteral("Selecione a Operação do pedido.")), false;
        if (p.plano <= 0) return focarCabecalho(EditPlpgCod, QStringLiteral("Selecione o Plano de Pagamento do pedido.")), false;
        if (p.itens.isEmpty()) return focarCabecalho(nullptr, QStringLiteral("Informe os itens de pedido.")), false;
        const Decimal valor = DM->Totais().totalComIPI();
        if (p.parcelas.isEmpty()) {
            DM->GerarParcelas();
        } else {
            const QString pergunta = PerguntaRecalculoParcelas(p.parcelas, valor);
            if (!pergunta.isEmpty()) {
                if (MostrarMensagem(pergunta, tmConfirmacao) != mrYes) return false;
                p.parcelas.clear();
                DM->GerarParcelas();
            }
        }
        const QString minimo = PerguntaValorMinimo(p.fornecedor, DM->Totais().total);
        if (!minimo.isEmpty() && MostrarMensagem(minimo, tmConfirmacao) != mrYes) return false;
        const int codigo = DM->Gravar(this);
        CarregarPedido(codigo);
        return true;
    } catch (const std::exception &e) {
        const QString m = QString::fromUtf8(e.what());
        mostrarParcelas();
        if (!m.isEmpty()) MostrarMensagem(m, tmAdvertencia);
        return false;
    }
}

bool TFormPedCompra::Excluir()
{
    if (!exigirDireito(TDireito::Excluir)) return false;
    if (!DM->Carregado()) return false;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esse pedido de compra?"), tmExclusao) != mrYes) return false;
    try {
        ExcluirPedidoCompra(DM->Pedido.codigo, EmpresaAtual, this);
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    // the window keeps showing the order as it was loaded; it may no longer change
    DM->Status = QStringLiteral("EX");
    definirEstado(Consulta);
    return true;
}

void TFormPedCompra::Buscar()
{
    QLineEdit escolhido;
    const bool ok = PesquisarCodigoSemFonte(
        {&escolhido}, {},
        QStringLiteral("select pc.pccod as \"Código\", pc.pccadhorario as \"Dt. Lançamento\", pc.pcvltotal as \"Valor\", "
                       "f.pardes as \"Fornecedor\", r.pardes as \"Representante\" from pc left join par f on f.parcod = pc.pcforparcod "
                       "left join par r on r.parcod = pc.pcrepparcod where cast(pc.pccod as varchar(254)) like :0 and pc.pcempparcod = :1 "
                       "and pc.pcsta = 'AA' order by pc.pccod desc limit 200"),
        false, true, false, {EmpresaAtual});
    if (ok && escolhido.text().toInt() > 0) CarregarPedido(escolhido.text().toInt());
}

void TFormPedCompra::Imprimir()
{
    if (!DM->Carregado()) return;
    AbrirGerenciadorImpressao(QStringLiteral("PEDIDO_COMPRA"), QStringLiteral("P_PCCOD=%1").arg(DM->Pedido.codigo));
}

// ---------------------------------------------------------------- header

void TFormPedCompra::SairFornecedor()
{
    if (!m_lookupFor->Pesquisar(EditForCod)) return;
    const int fornecedor = EditForCod->text().toInt();
    if (fornecedor <= 0 || m_estado == Consulta) return;
    lerCabecalho();
    if (!AplicarDadosFornecedor(DM->Pedido, fornecedor, DM->Lancamento.isValid() ? DM->Lancamento : DataHoraServidor())) return;
    const TPedidoCompra &p = DM->Pedido;
    ComboTipoFrete->setCurrentIndex(p.tipoFrete == QLatin1String("C") ? 0 : p.tipoFrete == QLatin1String("F") ? 1 : -1);
    EditDtProg->setDate(p.dataProgramacao);
    EditTcCod->setText(p.cobranca > 0 ? QString::number(p.cobranca) : QString());
    EditTcDes->setText(p.cobranca > 0 ? ValorTexto(SelecionarValor(kSqlCobranca, p.cobranca)) : QString());
    EditPlpgCod->setText(p.plano > 0 ? QString::number(p.plano) : QString());
    EditPlpgDes->setText(p.plano > 0 ? ValorTexto(SelecionarValor(kSqlPlano, p.plano)) : QString());
    ComboTipoFrete->setFocus();
}

bool TFormPedCompra::MudarPagina(int pagina)
{
    if (m_estado == Consulta) return true;
    lerCabecalho();
    if (pagina == PgItensBusca) {
        if (DM->Pedido.fornecedor <= 0) return focarCabecalho(EditForCod, QStringLiteral("Selecione o Fornecedor.")), false;
        if (DM->Pedido.operacao <= 0) return focarCabecalho(EditOpnfCod, QStringLiteral("Selecione a operação.")), false;
        GridSugestao->setFocus();
    } else if (pagina == PgPagamento) {
        if (DM->Pedido.cobranca <= 0) return focarCabecalho(EditTcCod, QStringLiteral("Selecione o Tipo de Cobrança.")), false;
        GerarParcelas();
    }
    return true;
}

// ---------------------------------------------------------------- instalments

void TFormPedCompra::GerarParcelas()
{
    lerCabecalho();
    if (DM->Totais().total <= Decimal(0)) return;
    // unsaved changes go: the stored instalments come back, the plan's are written over them
    QList<TParcelaPedido> guardadas;
    if (DM->Carregado()) {
        TDMPC lido;
        lido.Abrir(DM->Pedido.codigo);
        guardadas = lido.Pedido.parcelas;
    }
    DM->Pedido.parcelas = guardadas;
    DM->GerarParcelas();
    mostrarParcelas();
}

void TFormPedCompra::SairNumeroParcela()
{
    QString texto = EditParcela->text();
    while (texto.startsWith(QLatin1Char('0'))) texto.remove(0, 1);
    EditParcela->setText(texto);
    const int numero = texto.toInt();
    if (numero <= 0 || texto == m_parcelaAoEntrar) return;
    m_parcelaAoEntrar = texto;
    const int k = DM->IndiceParcela(numero);
    if (k < 0) return;
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        const TParcelaPedido &p = DM->Pedido.parcelas[k];
        EditParcTcCod->setText(QString::number(p.cobranca));
        EditParcTcDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = :0"), p.cobranca)));
        EditParcValor->setText(FormatoPC(p.valor, 2));
        EditParcVenc->setText(p.vencimento.toString(QStringLiteral("dd/MM/yyyy")));
        return;
    }
    if (r == QLatin1String("mrExcluir")) DM->ExcluirParcela(numero);
    DM->RenumerarParcelas();
    mostrarParcelas();
    for (QLineEdit *e : {EditParcela, EditParcTcCod, EditParcTcDes, EditParcValor, EditParcVenc}) e->clear();
    m_parcelaAoEntrar.clear();
    EditParcela->setFocus();
}

bool TFormPedCompra::GravarParcelaDigitada()
{
    TParcelaPedido p;
    p.numero = EditParcela->text().toInt();
    p.cobranca = EditParcTcCod->text().toInt();
    p.valor = TextoParaValor(EditParcValor->text());
    p.vencimento = QDate::fromString(EditParcVenc->text(), QStringLiteral("dd/MM/yyyy"));
    QLineEdit *foco = nullptr;
    if (p.numero <= 0) foco = EditParcela;
    else if (p.cobranca <= 0) foco = EditParcTcCod;
    else if (p.valor <= Decimal(0)) foco = EditParcValor;
    else foco = EditParcVenc;
    try {
        ValidarParcelaDigitada(p);
    } catch (const std::exception &e) {
        foco->setFocus();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    DM->GravarParcela(p);
    mostrarParcelas();
    for (QLineEdit *e : {EditParcela, EditParcTcCod, EditParcTcDes, EditParcValor, EditParcVenc}) e->clear();
    m_parcelaAoEntrar.clear();
    EditParcela->setFocus();
    return true;
}

// ---------------------------------------------------------------- items

void TFormPedCompra::itemIncluido(int produto)
{
    mostrarItens();
    definirEstado(m_estado);
    for (int k = 0; k < m_sugestao.size(); ++k)
        if (m_sugestao[k].value(QStringLiteral("est_pro_cod")).toInt() == produto) {
            m_sugestao[k].insert(QStringLiteral("presente"), QStringLiteral("S"));
            for (int c = 0; c < GridSugestao->columnCount(); ++c)
                if (auto *i = GridSugestao->item(k, c)) i->setForeground(kCorNoPedidoPC);
        }
}

void TFormPedCompra::removerItem(int produto)
{
    for (int k = 0; k < m_sugestao.size(); ++k)
        if (m_sugestao[k].value(QStringLiteral("est_pro_cod")).toInt() == produto) {
            m_sugestao[k].insert(QStringLiteral("presente"), QStringLiteral(" "));
            for (int c = 0; c < GridSugestao->columnCount(); ++c)
                if (auto *i = GridSugestao->item(k, c)) i->setForeground(QBrush());
        }
    DM->RemoverItem(produto);
    mostrarItens();
    definirEstado(m_estado);
}

void TFormPedCompra::EditarItemPedido(int linha)
{
    if (m_estado == Consulta || linha < 0 || linha >= DM->Pedido.itens.size()) return;
    const TItemPedidoGravar item = DM->Pedido.itens[linha];
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        Dialogo->PreencherDoItem(item);
        Dialogo->exec();
    } else if (r == QLatin1String("mrExcluir")) {
        removerItem(item.produto);
    }
}

// ---------------------------------------------------------------- suggestion

void TFormPedCompra::SelecionarSugestao()
{
    lerCabecalho();
    if (DM->Pedido.operacao <= 0 || DM->Pedido.fornecedor <= 0) return;
    TFiltroSugestaoCompra f;
    f.empresa = EmpresaAtual;
    f.fornecedor = DM->Pedido.fornecedor;
    f.tipoFornecedor = static_cast<TFiltroSugestaoCompra::TipoFornecedor>(ComboTipoFornecedor->currentIndex());
    f.departamento = EditDeppCod->text().toInt();
    f.secao = EditSecpCod->text().toInt();
    f.categoria = EditCatCod->text().toInt();
    f.subcategoria = EditScatCod->text().toInt();
    f.produto = EditFiltroProCod->text().toInt();
    f.ordem = static_cast<TFiltroSugestaoCompra::Ordem>(ComboOrdem->currentIndex());
    f.decrescente = CheckDecrescente->isChecked();
    f.condicao = static_cast<TFiltroSugestaoCompra::Condicao>(ComboCondicao->currentIndex());
    f.busca = EditBusca->text();
    f.minimoDe = EditMinimoDe->text();
    f.minimoAte = EditMinimoAte->text();
    f.sugestaoDe = EditSugestaoDe->text();
    f.sugestaoAte = EditSugestaoAte->text();
    f.produtosNoPedido = DM->Produtos();
    const TFiltroSQL sql = SqlSugestaoCompra(f);
    TConsulta c(sql.sql);
    c.definirParametros(sql.valores);
    AbrirTabela(c);
    m_sugestao.clear();
    for (c.primeiro(); !c.eof(); c.proximo()) {
        QVariantMap linha;
        for (int k = 0; k < c.quantidadeColunas(); ++k) linha.insert(c.nomeColuna(k), c.valor(k));
        m_sugestao << linha;
    }
    GridSugestao->setRowCount(int(m_sugestao.size()));
    for (int l = 0; l < m_sugestao.size(); ++l) {
        const bool presente = m_sugestao[l].value(QStringLiteral("presente")).toString() == QLatin1String("S");
        for (int k = 0; k < kColunasSugestao.size(); ++k) {
            const QString &col = kColunasSugestao[k].second;
            const bool quantidade = col == QLatin1String("for_qtsug") || col == QLatin1String("for_est_qtultentr");
            CelulaPC(GridSugestao, l, k, TextoValorPC(m_sugestao[l].value(col), quantidade ? 0 : 2),
                   col.startsWith(QLatin1String("for_")));
            if (presente) GridSugestao->item(l, k)->setForeground(kCorNoPedidoPC);
        }
    }
    if (EditBusca->text().isEmpty()) GridSugestao->setFocus();
    if (!m_sugestao.isEmpty()) GridSugestao->setCurrentCell(0, 0);
}

void TFormPedCompra::mostrarFicha(int linha)
{
    const QVariantMap l = linha >= 0 && linha < m_sugestao.size() ? m_sugestao[linha] : QVariantMap();
    for (int k = 0; k < kCamposFicha; ++k) {
        FichaUnidade[k]->setText(TextoValorPC(l.value(QString::fromLatin1(kFichaUnidade[k])), 2));
        FichaFornecedor[k]->setText(TextoValorPC(l.value(QString::fromLatin1(kFichaFornecedor[k])), 2));
    }
    for (int m = 0; m < 4; ++m) {
        const QString nome = l.value(QString::fromLatin1(kFichaNomesMeses[m])).toString();
        for (int lado = 0; lado < 2; ++lado)
            FichaRotulosMeses[lado][m]->setText(m < 3 ? QStringLiteral("%1-%2").arg((m + 1) * 30).arg(nome) : nome);
        FichaMeses[0][m]->setText(TextoValorPC(l.value(QString::fromLatin1(kMesesUnidade[m])), 2));
        FichaMeses[1][m]->setText(TextoValorPC(l.value(QString::fromLatin1(kMesesFornecedor[m])), 2));
    }
}

void TFormPedCompra::AdicionarProdutoSugestao(int linha)
{
    if (m_estado == Consulta || linha < 0 || linha >= m_sugestao.size()) return;
    Dialogo->LimparCampos();
    const QVariantMap &l = m_sugestao[linha];
    const int produto = l.value(QStringLiteral("est_pro_cod")).toInt();
    const int k = DM->IndiceItem(produto);
    if (k >= 0) {
        m_trocandoPagina = true;
        PageControl->setCurrentIndex(PgItensInseridos);
        m_trocandoPagina = false;
        GridItens->setCurrentCell(k, 0);
        EditarItemPedido(k);
        return;
    }
    Dialogo->PreencherDaSugestao(l, DM->Pedido.operacao);
    Dialogo->exec();
}

// ---------------------------------------------------------------- orders to arrive

void TFormPedCompra::MostrarPedidosChegar(int produto)
{
    const QVariantList p = SelecionarValor(
        QStringLiteral("select p.prodes, coalesce((select uvedes from uve where uveprocod = p.procod and uvetipo = 'P' limit 1), '') "
                       "from pro p where p.procod = :0"),
        produto).toList();
    EditChegarProCod->setText(QString::number(produto));
    EditChegarProDes->setText(p.value(0).toString());
    EditChegarUve->setText(p.value(1).toString());
    auto c = AbrirConsulta(QStringLiteral("select pc.pccod, pc.pcvltotal, pc.pcforparcod, f.pardes, pc.pcdtprog, i.pciqtde, i.pcimultentr, "
                                          "i.pciqtde * coalesce(nullif(i.pcimultentr, 0), 1) as total from pc "
                                          "join pci i on i.pcipccod = pc.pccod left join par f on f.parcod = pc.pcforparcod "
                                          "where pc.pcempparcod = :0 and pc.pcsta = 'AA' and i.pciprocod = :1 order by pc.pccod"),
                           {EmpresaAtual, produto});
    GridChegar->setRowCount(c->quantidadeLinhas());
    for (c->primeiro(); !c->eof(); c->proximo()) {
        const int l = c->linha();
        CelulaPC(GridChegar, l, 0, QString::number(c->inteiro(QStringLiteral("pccod"))));
        CelulaPC(GridChegar, l, 1, FormatoPC(c->decimal(QStringLiteral("pcvltotal")), 2), true);
        CelulaPC(GridChegar, l, 2, QString::number(c->inteiro(QStringLiteral("pcforparcod"))));
        CelulaPC(GridChegar, l, 3, c->texto(QStringLiteral("pardes")));
        CelulaPC(GridChegar, l, 4, c->data(QStringLiteral("pcdtprog")).toString(QStringLiteral("dd/MM/yyyy")));
        CelulaPC(GridChegar, l, 5, FormatoPC(c->decimal(QStringLiteral("pciqtde")), 0), true);
        CelulaPC(GridChegar, l, 6, FormatoPC(c->decimal(QStringLiteral("pcimultentr")), 0), true);
        CelulaPC(GridChegar, l, 7, FormatoPC(c->decimal(QStringLiteral("total")), 0), true);
    }
    m_trocandoPagina = true;
    for (int k = 0; k < PgPedidosChegar; ++k) PageControl->setTabVisible(k, false);
    PageControl->setTabVisible(PgPedidosChegar, true);
    PageControl->setCurrentIndex(PgPedidosChegar);
    m_trocandoPagina = false;
}

void TFormPedCompra::FecharPedidosChegar()
{
    m_trocandoPagina = true;
    for (int k = 0; k < PgPedidosChegar; ++k) PageControl->setTabVisible(k, true);
    PageControl->setTabVisible(PgPedidosChegar, false);
    PageControl->setCurrentIndex(PgItensBusca);
    m_trocandoPagina = false;
}

// ---------------------------------------------------------------- keys

bool TFormPedCompra::eventFilter(QObject *objeto, QEvent *evento)
{
    // entering the instalment number remembers it; leaving "Busca" empties it
    if (objeto == EditParcela && evento->type() == QEvent::FocusIn) m_parcelaAoEntrar = EditParcela->text();
    if (objeto == EditBusca && evento->type() == QEvent::FocusOut) EditBusca->clear();
    return TFormBase::eventFilter(objeto, evento);
}

void TFormPedCompra::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    CaberNaTela(this);
}

void TFormPedCompra::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_F && (shift & Qt::ControlModifier)) {
        GroupFiltros->setChecked(!GroupFiltros->isChecked());
        GroupFiltros->setMaximumHeight(GroupFiltros->isChecked() ? 174 : 12 + GroupFiltros->fontMetrics().height());
        tecla = 0;
        return;
    }
    if (tecla == Qt::Key_Escape && m_estado != Consulta) {
        tecla = 0;
        Desistir();
        return;
    }
    // Enter moves on, except in the grid, the due date, the days and the search
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        if (sender == GridSugestao) {
            tecla = 0;
            ExecutarTratandoExcecao([this] { AdicionarProdutoSugestao(GridSugestao->currentRow()); });
            return;
        }
        if (sender == EditParcVenc) {
            tecla = 0;
            ExecutarTratandoExcecao([this] { GravarParcelaDigitada(); });
            return;
        }
        if (sender == EditBusca || sender == EditQtdeDias) {
            tecla = 0;
            if (m_estado == Consulta) return;
            if (sender == EditQtdeDias) {
                m_trocandoPagina = true;
                PageControl->setCurrentIndex(PgItensBusca);
                m_trocandoPagina = false;
            }
            ExecutarTratandoExcecao([this] { SelecionarSugestao(); });
            return;
        }
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}
