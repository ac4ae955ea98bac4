#include "purchasing/entry/FormNF.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/data/ErroDataSet.h"
#include "framework/data/FormatoCampo.h"
#include "framework/data/FonteDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"
#include "purchasing/entry/ConsultasEntrada.h"
#include "purchasing/entry/GravacaoEntrada.h"
#include "purchasing/entry/PedidoEntrada.h"
#include "purchasing/entry/ProdutoEntrada.h"
#include "purchasing/entry/TributosItemEntrada.h"
#include "shell/DespachoRotinas.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The window's plain edits (read-only ones out of the tab order) and list buttons.
QLineEdit *EditEntrada(QWidget *pai, const char *nome, bool leitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    if (leitura) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
}

QToolButton *BotaoEntrada(QWidget *pai, const char *nome, const char *dica, const char *texto = "...")
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(QString::fromUtf8(texto));
    b->setToolTip(QString::fromUtf8(dica));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

const QString kRegistroModoEntrada = QStringLiteral("nf_bbpro_Caption");

TGravacaoEntrada &gravacaoEntrada()
{
    static TGravacaoEntrada g;
    return g;
}

QHash<QString, TAcaoEntrada> &acoesEntrada()
{
    static QHash<QString, TAcaoEntrada> a;
    return a;
}

void executarAcaoEntrada(const QString &acao, int nfcod)
{
    const auto i = acoesEntrada().constFind(acao);
    if (i == acoesEntrada().constEnd() || !i.value()) {
        MostrarMensagem(QStringLiteral("Rotina não disponível nesta versão."), tmInformacao);
        return;
    }
    i.value()(nfcod);
}

QString moedaEntrada(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.00"), d); }

// the header boxes and the invoice columns they show
struct TCampoCabecalhoNF {
    QLineEdit *TFormNF::*caixa;
    const char *coluna;
    bool data;
};

const TCampoCabecalhoNF kCamposCabecalhoNF[] = {
    {&TFormNF::DBEditNFNum, "nfnum", false},       {&TFormNF::DBEditNFSerie, "nfserie", false}, {&TFormNF::DBEdit6, "nfdtemi", true},
    {&TFormNF::DBEdit7, "nfdtsai", true},          {&TFormNF::DBEditNFVol, "nfvol", false},     {&TFormNF::DBEditNFPesoBruto, "nfpesobruto", false},
    {&TFormNF::DBEdit5, "nfvlpro", false},         {&TFormNF::DBEdit10, "nfbcicms", false},     {&TFormNF::DBEdit11, "nfvlicms", false},
    {&TFormNF::DBEdit12, "nfbcicmsst", false},     {&TFormNF::DBEdit13, "nfvlicmsst", false},   {&TFormNF::DBEdit14, "nfvlfrete", false},
    {&TFormNF::DBEdit15, "nfvlseguro", false},     {&TFormNF::DBEdit16, "nfvldesc", false},     {&TFormNF::DBEdit17, "nfvlisento", false},
    {&TFormNF::DBEdit18, "nfvlipi", false},        {&TFormNF::DBEdit19, "nfvloutrasdesp", false}, {&TFormNF::DBEdit2, "nfvl", false},
    {&TFormNF::DBEdit23, "nfdevolnum", false},     {&TFormNF::DBEdit24, "nfdevolserie", false}, {&TFormNF::DBEdit25, "nfmotivdevolnfcod", false},
    {&TFormNF::DBEditRca, "nfrcaparcod", false},   {&TFormNF::DBEditPed, "nfpccod", false},
};

bool ehDinheiroNF(const char *coluna)
{
    return QByteArray(coluna).startsWith("nfvl") || QByteArray(coluna).startsWith("nfbc");
}

const QString kValorInvalidoCabecalhoNF = QStringLiteral("Valor inválido para o campo.");

// The typed text of a header box as its column takes it: an amount or a number that is not
// one is refused (an empty box is no amount: zero, or no number).
bool textoValidoCabecalhoNF(const TCampo &f, const QString &texto)
{
    if (texto.isEmpty() || f.ehTexto()) return true;
    try {
        f.converterTexto(texto);
        return true;
    } catch (const ErroDataSet &) {
        return false;
    }
}

} // namespace

void DefinirGravacaoEntrada(TGravacaoEntrada gravacao) { gravacaoEntrada() = std::move(gravacao); }
void DefinirAcaoEntrada(const QString &acao, TAcaoEntrada executar) { acoesEntrada().insert(acao, std::move(executar)); }

TFormNF::TFormNF(QWidget *pai) : TFormBase(pai), m_lanc(std::make_unique<TLancamentoEntrada>(EmpresaAtual, ParceiroUsuarioLogado))
{
    setObjectName(QStringLiteral("FormNF"));
    setWindowTitle(QStringLiteral("Entrada de Mercadoria"));
    setAttribute(Qt::WA_DeleteOnClose);
    definirKeyPreview(true);
    m_lanc->Perguntar = [](const QString &t) { return MostrarMensagem(t, tmConfirmacao) == mrYes; };
    m_lanc->Informar = [](const QString &t) { MostrarMensagem(t, tmInformacao); };
    montarTela();
    const QString modo = LerRegistroUsuario(kRegistroModoEntrada);
    if (!modo.isEmpty()) bbPro->setText(modo);
    setToolTip(QStringLiteral("Despesas que não são divididas, item a item, automaticamente pelo sistema,\rou seja, despesas rateadas manualmente, "
                              "distribuídas entre os itens necessários"));
    ligar();
    definirEdicao(false);
}

TFormNF::~TFormNF() = default;

QWidget *TFormNF::montarCabecalho()
{
    auto *pagina = new QWidget;
    auto *g = new QGridLayout(pagina);
    g->setVerticalSpacing(2);
    const auto edit = [pagina](const char *nome, bool leitura = false) { return EditEntrada(pagina, nome, leitura); };
    const auto botao = [pagina](const char *nome, const char *dica, const char *texto = "...") { return BotaoEntrada(pagina, nome, dica, texto); };
    DBEditOPNFCod = edit("DBEditOPNFCod");
    bbOpNF = botao("bbOpNF", "Listagem de Operações da Nota Fiscal");
    EditOpNFDes = edit("EditOpNFDes", true);
    EditCNPJ = edit("EditCNPJ");
    EditCNPJ->setToolTip(QStringLiteral("Digite o CNPJ"));
    bbForn = botao("bbForn", "Listagem de Fornecedores");
    sbaddfor = botao("sbaddfor", "Manutenção de Fornecedores", "+");
    EditForDes = edit("EditForDes", true);
    EditForFan = edit("EditForFan", true);
    DBEditPed = edit("DBEditPed");
    DBEditPed->setMaxLength(8);
    bbPed = botao("bbPed", "Listagem de Pedidos de Compra");
    DBEditNFNum = edit("DBEditNFNum");
    DBEditNFNum->setMaxLength(8);
    DBEditNFSerie = edit("DBEditNFSerie");
    DBEditNFSerie->setMaxLength(4);
    DBEdit6 = edit("DBEdit6");
    DBEdit7 = edit("DBEdit7");
    for (QLineEdit *d : {DBEdit6, DBEdit7}) d->setInputMask(QStringLiteral("99/99/9999"));
    DBEditNFVol = edit("DBEditNFVol");
    DBEditNFPesoBruto = edit("DBEditNFPesoBruto");
    DBEditNFCadHorario = edit("DBEditNFCadHorario");
    cbModelo = new QComboBox(pagina);
    cbModelo->setObjectName(QStringLiteral("cbModelo"));
    cbModelo->addItems({QStringLiteral("55 - NFe"), QStringLiteral("01 - Formulário")});
    DBRadioGroupTf = new QGroupBox(QStringLiteral("Tipo de Frete"), pagina);
    DBRadioGroupTf->setObjectName(QStringLiteral("DBRadioGroupTf"));
    DBRadioGroupTf->setToolTip(QStringLiteral("CIF: Frete pago pelo fornecedor    FOB: Frete pago pela empresa"));
    auto *tf = new QHBoxLayout(DBRadioGroupTf);
    RadioCIF = new QRadioButton(QStringLiteral("CIF"), DBRadioGroupTf);
    RadioFOB = new QRadioButton(QStringLiteral("FOB"), DBRadioGroupTf);
    tf->addWidget(RadioCIF);
    tf->addWidget(RadioFOB);
    LabelFor = new QLabel(QStringLiteral("Fornecedor"), pagina);
    LabelFor->setObjectName(QStringLiteral("LabelFor"));
    LabelPed = new QLabel(QStringLiteral("Pedido"), pagina);
    LabelPed->setObjectName(QStringLiteral("LabelPed"));
    const auto linha = [pagina](std::initializer_list<QWidget *> ws) {
        auto *w = new QWidget(pagina);
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        for (QWidget *x : ws) h->addWidget(x, x->inherits("QToolButton") ? 0 : 1);
        return w;
    };
    g->addWidget(new QLabel(QStringLiteral("Operação"), pagina), 0, 0);
    g->addWidget(linha({DBEditOPNFCod, bbOpNF}), 0, 1);
    g->addWidget(EditOpNFDes, 0, 2, 1, 5);
    g->addWidget(LabelFor, 1, 0);
    g->addWidget(linha({EditCNPJ, bbForn, sbaddfor}), 1, 1);
    g->addWidget(EditForDes, 1, 2, 1, 3);
    g->addWidget(EditForFan, 1, 5, 1, 2);
    g->addWidget(LabelPed, 2, 0);
    g->addWidget(linha({DBEditPed, bbPed}), 2, 1);
    const struct {
        const char *rotulo;
        QWidget *w;
    } linha2[] = {{"Número", DBEditNFNum}, {"Série", DBEditNFSerie}, {"Modelo", cbModelo}};
    int col = 2;
    auto *l2 = new QHBoxLayout;
    for (const auto &c : linha2) {
        l2->addWidget(new QLabel(QString::fromUtf8(c.rotulo), pagina));
        l2->addWidget(c.w);
    }
    g->addLayout(l2, 2, col, 1, 5);
    auto *l3 = new QHBoxLayout;
    const struct {
        const char *rotulo;
        QWidget *w;
    } linha3[] = {{"Emissão", DBEdit6}, {"Saída", DBEdit7}, {"Volumes", DBEditNFVol}, {"Peso Bruto", DBEditNFPesoBruto}, {"Lançamento", DBEditNFCadHorario}};
    for (const auto &c : linha3) {
        l3->addWidget(new QLabel(QString::fromUtf8(c.rotulo), pagina));
        l3->addWidget(c.w);
    }
    l3->addWidget(DBRadioGroupTf);
    g->addLayout(l3, 3, 0, 1, 7);
    auto *totais = new QGroupBox(QStringLiteral("Totais"), pagina);
    auto *gt = new QGridLayout(totais);
    const struct {
        QLineEdit **e;
        const char *nome, *rotulo;
    } ts[] = {{&DBEdit5, "DBEdit5", "Valor Produtos"}, {&DBEdit10, "DBEdit10", "BC. ICMS"},    {&DBEdit11, "DBEdit11", "Vl. ICMS"},
              {&DBEdit12, "DBEdit12", "BC. ICMS ST"},  {&DBEdit13, "DBEdit13", "Vl. ICMS ST"}, {&DBEdit14, "DBEdit14", "Frete"},
              {&DBEdit15, "DBEdit15", "Seguro"},       {&DBEdit16, "DBEdit16", "Desconto"},    {&DBEdit17, "DBEdit17", "Isento"},
              {&DBEdit18, "DBEdit18", "IPI"},          {&DBEdit19, "DBEdit19", "Outras Desp."}, {&DBEdit2, "DBEdit2", "Valor da Nota"}};
    int n = 0;
    for (const auto &t : ts) {
        *t.e = edit(t.nome);
        gt->addWidget(new QLabel(QString::fromUtf8(t.rotulo), totais), n / 6 * 2, n % 6);
        gt->addWidget(*t.e, n / 6 * 2 + 1, n % 6);
        ++n;
    }
    g->addWidget(totais, 4, 0, 1, 7);
    GroupNFDev = new QGroupBox(QStringLiteral("Devolução Referente a Nota Fiscal "), pagina);
    GroupNFDev->setObjectName(QStringLiteral("GroupNFDev"));
    auto *gd = new QGridLayout(GroupNFDev);
    DBEdit23 = edit("DBEdit23");
    DBEdit24 = edit("DBEdit24");
    DBEdit25 = edit("DBEdit25");
    bbTDVNF = botao("bbTDVNF", "Listagem de Motivos de Devolução");
    EditTDVNFDes = edit("EditTDVNFDes", true);
    EditTDVNFPenalidade = edit("EditTDVNFPenalidade", true);
    DBEditRca = edit("DBEditRca");
    bbrca = botao("bbrca", "Listagem de R.C.A");
    EditRcaDes = edit("EditRcaDes", true);
    gd->addWidget(new QLabel(QStringLiteral("Número:"), GroupNFDev), 0, 0);
    gd->addWidget(DBEdit23, 0, 1);
    gd->addWidget(new QLabel(QStringLiteral("Série:"), GroupNFDev), 0, 2);
    gd->addWidget(DBEdit24, 0, 3);
    gd->addWidget(new QLabel(QStringLiteral("Motivos de Devolução"), GroupNFDev), 1, 0);
    gd->addWidget(linha({DBEdit25, bbTDVNF}), 1, 1);
    gd->addWidget(EditTDVNFDes, 1, 2);
    gd->addWidget(new QLabel(QStringLiteral("Penalidade"), GroupNFDev), 1, 3);
    gd->addWidget(EditTDVNFPenalidade, 1, 4);
    gd->addWidget(new QLabel(QStringLiteral("R.C.A"), GroupNFDev), 2, 0);
    gd->addWidget(linha({DBEditRca, bbrca}), 2, 1);
    gd->addWidget(EditRcaDes, 2, 2, 1, 3);
    g->addWidget(GroupNFDev, 5, 0, 1, 7);
    EditCentroCustoCod = edit("EditCentroCustoCod");
    bbCentroCusto = botao("bbCentroCusto", "Listagem de Centros de Custo");
    EditCentroCustoDes = edit("EditCentroCustoDes", true);
    EditContaCod = edit("EditContaCod");
    bbConta = botao("bbConta", "Listagem de Contas Gerenciais");
    EditContaDes = edit("EditContaDes", true);
    g->addWidget(new QLabel(QStringLiteral("Centro de Custo"), pagina), 6, 0);
    g->addWidget(linha({EditCentroCustoCod, bbCentroCusto}), 6, 1);
    g->addWidget(EditCentroCustoDes, 6, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Conta Gerencial"), pagina), 6, 4);
    g->addWidget(linha({EditContaCod, bbConta}), 6, 5);
    g->addWidget(EditContaDes, 6, 6);
    auto *obs = new QGroupBox(QStringLiteral("Observação"), pagina);
    auto *lo = new QVBoxLayout(obs);
    Mnfobs = new QPlainTextEdit(obs);
    Mnfobs->setObjectName(QStringLiteral("Mnfobs"));
    Mnfobs->setMaximumHeight(50);
    lo->addWidget(Mnfobs);
    g->addWidget(obs, 7, 0, 1, 7);
    // instalments
    auto *cp = new QGroupBox(QStringLiteral("Condições de Pagamento"), pagina);
    cp->setObjectName(QStringLiteral("TabSheet4"));
    auto *gc = new QGridLayout(cp);
    EditCprpgCod = edit("EditCprpgCod");
    EditTCCod = edit("EditTCCod");
    bbTC = botao("bbTC", "Listagem de Tipos de Cobrança");
    EditTCDes = edit("EditTCDes", true);
    EditCprpgValor = edit("EditCprpgValor");
    MkVenc = edit("MkVenc");
    MkVenc->setInputMask(QStringLiteral("99/99/9999;_"));
    const struct {
        const char *rotulo;
        QWidget *w;
    } parc[] = {{"Parcela", EditCprpgCod}, {"Tipo de Cobrança", linha({EditTCCod, bbTC, EditTCDes})}, {"Valor", EditCprpgValor}, {"Vencimento", MkVenc}};
    n = 0;
    for (const auto &c : parc) {
        gc->addWidget(new QLabel(QString::fromUtf8(c.rotulo), cp), 0, n);
        gc->addWidget(c.w, 1, n++);
    }
    DBGridCP = new QTableView(cp);
    DBGridCP->setObjectName(QStringLiteral("DBGridCP"));
    DBGridCP->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridCP->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_parcelas = new QStandardItemModel(0, 5, this);
    m_parcelas->setHorizontalHeaderLabels({QStringLiteral("Parc."), QStringLiteral("Cobr."), QStringLiteral("Descrição"), QStringLiteral("Valor"),
                                           QStringLiteral("Vencimento")});
    DBGridCP->setModel(m_parcelas);
    gc->addWidget(DBGridCP, 2, 0, 1, 4);
    lbTotalParcelas = new QLabel(cp);
    lbTotalParcelas->setObjectName(QStringLiteral("lbTotalParcelas"));
    lbDifTotalNF = new QLabel(cp);
    lbDifTotalNF->setObjectName(QStringLiteral("lbDifTotalNF"));
    gc->addWidget(new QLabel(QStringLiteral("Total Parcelas: "), cp), 3, 0);
    gc->addWidget(lbTotalParcelas, 3, 1);
    gc->addWidget(new QLabel(QStringLiteral("Diferença Valor Total:"), cp), 3, 2);
    gc->addWidget(lbDifTotalNF, 3, 3);
    g->addWidget(cp, 8, 0, 1, 7);
    return pagina;
}

QWidget *TFormNF::montarDespesas()
{
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("Panel5"));
    auto *g = new QGridLayout(pagina);
    const auto edit = [pagina](const char *nome, bool leitura = false) { return EditEntrada(pagina, nome, leitura); };
    const auto botao = [pagina](const char *nome, const char *dica) { return BotaoEntrada(pagina, nome, dica); };
    Edit3 = edit("Edit3");
    bbOpNF2 = botao("bbOpNF2", "Listagem de Operações");
    EditOpNFDes2 = edit("EditOpNFDes2", true);
    Edit4 = edit("Edit4");
    bbForn2 = botao("bbForn2", "Listagem de Fornecedores");
    EditForDes2 = edit("EditForDes2", true);
    Edit5 = edit("Edit5");
    Edit6 = edit("Edit6");
    MKDEmi = edit("MKDEmi");
    MKDSaid = edit("MKDSaid");
    MKVencDesp = edit("MKVencDesp");
    for (QLineEdit *d : {MKDEmi, MKDSaid, MKVencDesp}) d->setInputMask(QStringLiteral("99/99/9999;_"));
    Edit7 = edit("Edit7");
    Edit8 = edit("Edit8");
    Edit9 = edit("Edit9");
    EditTCODCod = edit("EditTCODCod");
    bbTCOD = botao("bbTCOD", "Listagem de Tipos de Cobrança");
    EditTCODDes = edit("EditTCODDes", true);
    EditNFODObs = edit("EditNFODObs");
    const struct {
        const char *rotulo;
        QList<QWidget *> ws;
    } campos[] = {{"Operação", {Edit3, bbOpNF2, EditOpNFDes2}},
                  {"Fornecedor", {Edit4, bbForn2, EditForDes2}},
                  {"Nota Fiscal", {Edit5}},
                  {"Serie", {Edit6}},
                  {"Dt. Emissão", {MKDEmi}},
                  {"Dt. Saída", {MKDSaid}},
                  {"B. Cálc. ICMS", {Edit7}},
                  {"Valor ICMS", {Edit8}},
                  {"Valor Total", {Edit9}},
                  {"Tipo de Cobrança", {EditTCODCod, bbTCOD, EditTCODDes}},
                  {"Observação", {EditNFODObs}},
                  {"Vencimento", {MKVencDesp}}};
    int n = 0;
    for (const auto &c : campos) {
        g->addWidget(new QLabel(QString::fromUtf8(c.rotulo), pagina), n / 4 * 2, n % 4);
        auto *w = new QWidget(pagina);
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        for (QWidget *x : c.ws) h->addWidget(x, x->inherits("QToolButton") ? 0 : 1);
        g->addWidget(w, n / 4 * 2 + 1, n % 4);
        ++n;
    }
    DBGrid1 = new QTableView(pagina);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_despesas = new QStandardItemModel(0, 13, this);
    m_despesas->setHorizontalHeaderLabels({QStringLiteral("Operação"), QStringLiteral("Fornecedor"), QStringLiteral("Nota"), QStringLiteral("Série"),
                                           QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Saída"), QStringLiteral("Bs. Cálc. ICMS"),
                                           QStringLiteral("Valor ICMS"), QStringLiteral("Cobr."), QStringLiteral("Descrição"), QStringLiteral("Valor Total"),
                                           QStringLiteral("Vencimento"), QStringLiteral("Observação")});
    DBGrid1->setModel(m_despesas);
    g->addWidget(DBGrid1, 6, 0, 1, 4);
    lbTotalNFOD = new QLabel(pagina);
    lbTotalNFOD->setObjectName(QStringLiteral("lbTotalNFOD"));
    g->addWidget(new QLabel(QStringLiteral("Total Despesas: "), pagina), 7, 2);
    g->addWidget(lbTotalNFOD, 7, 3);
    return pagina;
}

QWidget *TFormNF::montarItens()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    auto *painel = new QGroupBox(pagina);
    painel->setObjectName(QStringLiteral("PanelProduto"));
    auto *g = new QGridLayout(painel);
    g->setVerticalSpacing(1);
    const auto edit = [painel](const char *nome, bool leitura = false) { return EditEntrada(painel, nome, leitura); };
    const auto botao = [painel](const char *nome, const char *dica, const char *texto = "...") { return BotaoEntrada(painel, nome, dica, texto); };
    bbPro = new QPushButton(QStringLiteral("Pro."), painel);
    bbPro->setObjectName(QStringLiteral("bbPro"));
    bbPro->setToolTip(QStringLiteral("Listagem de Produtos"));
    bbPro->setFocusPolicy(Qt::NoFocus);
    bbPro2 = new QPushButton(painel);
    bbPro2->setObjectName(QStringLiteral("bbPro2"));
    bbPro2->setVisible(false);
    bbseta = new QPushButton(QStringLiteral(">"), painel);
    bbseta->setObjectName(QStringLiteral("bbseta"));
    bbseta->setFocusPolicy(Qt::NoFocus);
    sbaddpro = botao("sbaddpro", "Cadastro de Produtos", "+");
    Edit10 = edit("Edit10");
    EditUveCod = edit("EditUveCod");
    EditProDes = edit("EditProDes", true);
    EditUveDes = edit("EditUveDes", true);
    EditUN = edit("EditUN", true);
    EditVlOutrasDespForn = edit("EditVlOutrasDespForn", true);
    auto *prod = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{bbPro, bbseta, Edit10, sbaddpro, EditUveCod, EditProDes, EditUveDes, EditUN}) prod->addWidget(w);
    g->addLayout(prod, 0, 0, 1, 12);
    bbCFOP = botao("bbCFOP", "Listagem de CFOP");
    bbCST = botao("bbCST", "Listagem de CST");
    bbCSOSN = botao("bbCSOSN", "Listagem de CSOSN");
    bbCSTIPI = botao("bbCSTIPI", "Listagem de CST de IPI");
    const struct {
        QLineEdit **e;
        const char *nome, *rotulo;
        QToolButton *botao;
    } caixas[] = {{&EditQtde, "EditQtde", "Qtde", nullptr},
                  {&EditQtdePend, "EditQtdePend", "Qtde Pend.", nullptr},
                  {&EditMult, "EditMult", "Mult", nullptr},
                  {&EditValor, "EditValor", "Valor Total", nullptr},
                  {&EditDesc, "EditDesc", "Desconto", nullptr},
                  {&EditCFOP, "EditCFOP", "CFOP", bbCFOP},
                  {&EditCST, "EditCST", "CST ICMS", bbCST},
                  {&EditAliqICMS, "EditAliqICMS", "Alíq. ICMS", nullptr},
                  {&EditPautaICMS, "EditPautaICMS", "Pauta ICMS", nullptr},
                  {&EditBCICMS, "EditBCICMS", "BC. ICMS", nullptr},
                  {&EditVLICMS, "EditVLICMS", "Valor ICMS", nullptr},
                  {&EditPercRedBCicms, "EditPercRedBCicms", "% Red. BC", nullptr},
                  {&EditCSOSN, "EditCSOSN", "CSOSN", bbCSOSN},
                  {&EditAliqCredSN, "EditAliqCredSN", "Alíq. Cred", nullptr},
                  {&EditVlCredSN, "EditVlCredSN", "Valor Cred", nullptr},
                  {&EditAliqFCP, "EditAliqFCP", "Alíq. FCP", nullptr},
                  {&EditBCFCP, "EditBCFCP", "BC. FCP", nullptr},
                  {&EditVlFCP, "EditVlFCP", "Vl. FCP", nullptr},
                  {&EditAliqICMSST, "EditAliqICMSST", "Alíq. ICMS ST", nullptr},
                  {&EditPautaICMSST, "EditPautaICMSST", "Pauta ST", nullptr},
                  {&EditBCST, "EditBCST", "BC. ICMS ST", nullptr},
                  {&EditVLICMSST, "EditVLICMSST", "Valor ICMS ST", nullptr},
                  {&EditPercRedBCST, "EditPercRedBCST", "% Red. BC ST", nullptr},
                  {&EditAliqFCPST, "EditAliqFCPST", "Alíq. FCP ST", nullptr},
                  {&EditBCFCPST, "EditBCFCPST", "BC. FCP ST", nullptr},
                  {&EditVlFCPST, "EditVlFCPST", "Vl. FCP ST", nullptr},
                  {&EditCSTIPI, "EditCSTIPI", "CST IPI", bbCSTIPI},
                  {&EditAliqIPI, "EditAliqIPI", "Alíq. IPI", nullptr},
                  {&EditPautaIPI, "EditPautaIPI", "Pauta IPI", nullptr},
                  {&EditVLIPI, "EditVLIPI", "Valor IPI", nullptr},
                  {&EditVlIsento, "EditVlIsento", "Vl. Isento", nullptr},
                  {&EditVlOutros, "EditVlOutros", "Vl. Outros", nullptr},
                  {&EditVlOutrasDespForn, nullptr, "Outras Desp. Forn.", nullptr},
                  {&EditDespNRat, "EditDespNRat", "Desp. Não Rat.", nullptr}};
    int n = 0;
    for (const auto &c : caixas) {
        if (c.nome) *c.e = edit(c.nome);
        auto *rotulo = new QLabel(QString::fromUtf8(c.rotulo), painel);
        if (*c.e == EditQtdePend) LabelQtdePend = rotulo;
        const int linha = 1 + n / 12 * 2, coluna = n % 12;
        g->addWidget(rotulo, linha, coluna);
        if (c.botao) {
            auto *w = new QWidget(painel);
            auto *h = new QHBoxLayout(w);
            h->setContentsMargins(0, 0, 0, 0);
            h->setSpacing(1);
            h->addWidget(*c.e, 1);
            h->addWidget(c.botao);
            g->addWidget(w, linha + 1, coluna);
        } else {
            g->addWidget(*c.e, linha + 1, coluna);
        }
        ++n;
    }
    LabelQtdePend->setObjectName(QStringLiteral("LabelQtdePend"));
    gbpiscofins = new QGroupBox(QStringLiteral("PIS/COFINS"), painel);
    gbpiscofins->setObjectName(QStringLiteral("gbpiscofins"));
    auto *gp = new QHBoxLayout(gbpiscofins);
    const auto editPis = [this](const char *nome) {
        auto *e = new QLineEdit(gbpiscofins);
        e->setObjectName(QLatin1String(nome));
        return e;
    };
    EditCSTPisCofins = editPis("EditCSTPisCofins");
    bbCSTPISCOFINS = new QToolButton(gbpiscofins);
    bbCSTPISCOFINS->setObjectName(QStringLiteral("bbCSTPISCOFINS"));
    bbCSTPISCOFINS->setText(QStringLiteral("..."));
    bbCSTPISCOFINS->setToolTip(QStringLiteral("Listagem de CST de PIS/COFINS"));
    bbCSTPISCOFINS->setFocusPolicy(Qt::NoFocus);
    EditAliqPis = editPis("EditAliqPis");
    EditPautaPis = editPis("EditPautaPis");
    EditVlPis = editPis("EditVlPis");
    EditAliqCofins = editPis("EditAliqCofins");
    EditPautaCofins = editPis("EditPautaCofins");
    EditVlCofins = editPis("EditVlCofins");
    const struct {
        const char *rotulo;
        QWidget *w;
    } pis[] = {{"CST Pis/Cofins", EditCSTPisCofins}, {"", bbCSTPISCOFINS},       {"Alíq. PIS", EditAliqPis}, {"Pauta PIS", EditPautaPis},
               {"Vl. PIS", EditVlPis},                {"Alíq. COFINS", EditAliqCofins}, {"Pauta COFINS", EditPautaCofins}, {"Vl. COFINS", EditVlCofins}};
    for (const auto &c : pis) {
        if (*c.rotulo) gp->addWidget(new QLabel(QString::fromUtf8(c.rotulo), gbpiscofins));
        gp->addWidget(c.w);
    }
    g->addWidget(gbpiscofins, 9, 0, 1, 12);
    gbpiscofins->setVisible(false);
    gbUltimasEntradas = new QGroupBox(QStringLiteral("Dados das Últimas 3 entradas"), painel);
    gbUltimasEntradas->setObjectName(QStringLiteral("gbUltimasEntradas"));
    auto *gu = new QVBoxLayout(gbUltimasEntradas);
    DBGridUE = new QTableView(gbUltimasEntradas);
    DBGridUE->setObjectName(QStringLiteral("DBGridUE"));
    DBGridUE->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridUE->setModel(new QStandardItemModel(0, 3, DBGridUE));
    static_cast<QStandardItemModel *>(DBGridUE->model())->setHorizontalHeaderLabels({QStringLiteral("CFOP"), QStringLiteral("CST"), QStringLiteral("Alíq. ICMS")});
    gu->addWidget(DBGridUE);
    g->addWidget(gbUltimasEntradas, 10, 0, 1, 12);
    gbUltimasEntradas->setVisible(false);
    v->addWidget(painel);
    DBGrid2 = new QTableView(pagina);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_itens = new QStandardItemModel(0, 0, this);
    m_itens->setHorizontalHeaderLabels(
        {QStringLiteral("Código"), QStringLiteral("Cód.Emb"), QStringLiteral("Referência"), QStringLiteral("Produto"), QStringLiteral("Embalagem"),
         QStringLiteral("Qtde"), QStringLiteral("Qtde Pend"), QStringLiteral("Mult"), QStringLiteral("Total"), QStringLiteral("Desc"),
         QStringLiteral("Custo Previsto"), QStringLiteral("CFOP"), QStringLiteral("CST ICMS"), QStringLiteral("Aliq ICMS"), QStringLiteral("BC. ICMS"),
         QStringLiteral("Vl. ICMS"), QStringLiteral("Alíq ICMS ST"), QStringLiteral("BC ICMS ST"), QStringLiteral("Vl ICMS ST"), QStringLiteral("CST IPI"),
         QStringLiteral("Alíq IPI"), QStringLiteral("Vl IPI"), QStringLiteral("CST Pis/Cofins"), QStringLiteral("Alíq Pis"), QStringLiteral("VL Pis"),
         QStringLiteral("Alíq Cofins"), QStringLiteral("Vl Cofins"), QStringLiteral("Vl Isento"), QStringLiteral("Vl Outros"),
         QStringLiteral("Vl Outras Desp."), QStringLiteral("Desp. Rat."), QStringLiteral("Vl Desp Não Rat."), QStringLiteral("Vl Frete"),
         QStringLiteral("Vl Seguro")});
    DBGrid2->setModel(m_itens);
    v->addWidget(DBGrid2, 1);
    auto *tot = new QGridLayout;
    const struct {
        QLabel **l;
        const char *nome, *rotulo;
    } ls[] = {{&lbTotalVlProdutos, "lbTotalVlProdutos", "Vl. Produtos"}, {&lbTotalBCICMS, "lbTotalBCICMS", "BC. ICMS"},
              {&lbTotalVLICMS, "lbTotalVLICMS", "Vl. ICMS"},             {&lbTotalBCICMSST, "lbTotalBCICMSST", "BC. ICMS ST"},
              {&lbTotalVLICMSST, "lbTotalVLICMSST", "Vl. ICMS ST"},      {&lbTotalFrete, "lbTotalFrete", "Frete"},
              {&lbTotalSeguro, "lbTotalSeguro", "Seguro"},               {&lbTotalDesconto, "lbTotalDesconto", "Desconto"},
              {&lbTotalIsento, "lbTotalIsento", "Isento"},               {&lbTotalIPI, "lbTotalIPI", "IPI"},
              {&lbTotalDespNaoRateadas, "lbTotalDespNaoRateadas", "Desp. Não Rat."}};
    n = 0;
    for (const auto &c : ls) {
        *c.l = new QLabel(pagina);
        (*c.l)->setObjectName(QLatin1String(c.nome));
        tot->addWidget(new QLabel(QString::fromUtf8(c.rotulo), pagina), 0, n);
        tot->addWidget(*c.l, 1, n++);
    }
    v->addLayout(tot);
    return pagina;
}

QWidget *TFormNF::montarChave()
{
    auto *pagina = new QWidget;
    auto *g = new QGridLayout(pagina);
    bbCapturarXML = new QPushButton(QStringLiteral("Capturar XML"), pagina);
    bbCapturarXML->setObjectName(QStringLiteral("bbCapturarXML"));
    DBEdit28 = new QLineEdit(pagina);
    DBEdit28->setObjectName(QStringLiteral("DBEdit28"));
    DBEdit28->setMaxLength(60);
    g->addWidget(bbCapturarXML, 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Chave"), pagina), 1, 0);
    g->addWidget(DBEdit28, 1, 1, 1, 3);
    const char *protocolo[][2] = {{"nfe_infprot_nprot", "Nº Protocolo"},    {"nfe_infprot_dhrecbto", "Dt. Recebimento"}, {"nfe_infprot_msg", "Mensagem"},
                                  {"nfe_infprot_tpamb", "Tipo Ambiente"}, {"nfe_infprot_veraplic", "Versão Aplic."},   {"nfe_infprot_digval", "Dig. Value"},
                                  {"nfe_infprot_cstat", "Cod. Status"}};
    int n = 2;
    for (const auto &p : protocolo) {
        auto *e = new QLineEdit(pagina);
        e->setObjectName(QLatin1String(p[0]));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        g->addWidget(new QLabel(QString::fromUtf8(p[1]), pagina), n, 0);
        g->addWidget(e, n++, 1, 1, 3);
    }
    RichEditXML = new QTextEdit(pagina);
    RichEditXML->setObjectName(QStringLiteral("RichEditXML"));
    RichEditXML->setReadOnly(true);
    RichEditXML->setLineWrapMode(QTextEdit::NoWrap);
    RichEditXML->setFont(QFont(QStringLiteral("Courier New"), 8));
    g->addWidget(RichEditXML, n, 0, 1, 4);
    g->setRowStretch(n, 1);
    return pagina;
}

void TFormNF::montarTela()
{
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    const struct {
        QPushButton **b;
        const char *nome, *texto;
    } botoes[] = {{&tbNovo, "tbNovo", "&Novo"},           {&tbAlterar, "tbAlterar", "&Alterar"},         {&tbGravar, "tbGravar", "&Gravar"},
                  {&tbExcluir, "tbExcluir", "&Excluir"},  {&tbBuscar, "tbBuscar", "&Buscar"},            {&tbImprimir, "tbImprimir", "&Imprimir"},
                  {&tbAtualizar, "tbAtualizar", "A&tualizar NF"}, {&tbAjuda, "tbAjuda", "A&juda"}, {&tbEntradaFrete, "tbEntradaFrete", "Frete - Entrada"},
                  {&tbSair, "tbSair", "&Sair"}};
    for (const auto &b : botoes) {
        *b.b = new QPushButton(QString::fromUtf8(b.texto), corpo());
        (*b.b)->setObjectName(QString::fromLatin1(b.nome));
        barra->addWidget(*b.b);
    }
    barra->addStretch();
    layout->addLayout(barra);
    PanelTitulo = new QLabel(TituloPainel, corpo());
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    layout->addWidget(PanelTitulo);
    PageControl = new QTabWidget(corpo());
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // the pages scroll on small screens
    const auto rolavel = [](QWidget *pagina) {
        auto *area = new QScrollArea;
        area->setWidget(pagina);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        // the page's fields take the focus, never the page itself
        area->setFocusPolicy(Qt::NoFocus);
        return area;
    };
    PageControl->addTab(rolavel(montarCabecalho()), QStringLiteral("Notas Fiscais"));
    PageControl->addTab(rolavel(montarDespesas()), QStringLiteral("Despesas"));
    PageControl->addTab(rolavel(montarItens()), QStringLiteral("Itens"));
    PageControl->addTab(montarChave(), QStringLiteral("Import.XML"));
    auto *validar = new QWidget;
    auto *lv = new QVBoxLayout(validar);
    BitBtn2 = new QPushButton(QStringLiteral("Validar"), validar);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    RichEdit1 = new QTextEdit(validar);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    lv->addWidget(BitBtn2);
    lv->addWidget(RichEdit1, 1);
    PageControl->addTab(validar, QStringLiteral("Validar entrada"));
    layout->addWidget(PageControl, 1);
    pBImportar = new QProgressBar(this);
    pBImportar->setObjectName(QStringLiteral("pBImportar"));
    pBImportar->setVisible(false);
    layout->addWidget(pBImportar);
    resize(1200, 690);
}

TCriadorLookup *TFormNF::lookup(QLineEdit *codigo, const QList<QWidget *> &descricoes, QToolButton *botao)
{
    auto *l = TCriadorLookup::Create(codigo, descricoes, botao, [this](QWidget *c, int tipo, QString &sql) { sql = ObterSQLConsulta(c, tipo); });
    return l;
}

QString TFormNF::ObterSQLConsulta(QWidget *controle, int tipo)
{
    TContextoConsultaEntrada c;
    c.Empresa = EmpresaAtual;
    c.Parceiro = m_lanc->parceiro();
    c.StatusOperacao = m_lanc->Operacao.status;
    c.TipoOperacao = m_lanc->Operacao.tipoOperacao;
    c.RotuloParceiro = m_lanc->RotuloParceiro;
    c.NivelCentroCusto = ValorInteiro(SelecionarValor(QStringLiteral("select conf_nivel_maximo_cc from conf where confempparcod = :0"), EmpresaAtual));
    TCampoConsultaEntrada campo;
    if (controle == DBEditOPNFCod || controle == bbOpNF) campo = TCampoConsultaEntrada::Operacao;
    else if (controle == DBEditPed || controle == bbPed) campo = TCampoConsultaEntrada::Pedido;
    else if (controle == EditCNPJ || controle == bbForn) campo = TCampoConsultaEntrada::Parceiro;
    else if (controle == Edit3 || controle == bbOpNF2) campo = TCampoConsultaEntrada::OperacaoDespesa;
    else if (controle == Edit4 || controle == bbForn2) campo = TCampoConsultaEntrada::FornecedorDespesa;
    else if (controle == EditTCCod || controle == EditTCODCod || controle == bbTC || controle == bbTCOD) campo = TCampoConsultaEntrada::Cobranca;
    else if (controle == Edit10 || controle == bbPro) campo = TCampoConsultaEntrada::Produto;
    else if (controle == EditCST || controle == bbCST) campo = TCampoConsultaEntrada::CST;
    else if (controle == EditCSTIPI || controle == bbCSTIPI) campo = TCampoConsultaEntrada::CSTIPI;
    else if (controle == EditCSOSN || controle == bbCSOSN) campo = TCampoConsultaEntrada::CSOSN;
    else if (controle == EditCSTPisCofins || controle == bbCSTPISCOFINS) campo = TCampoConsultaEntrada::CSTPisCofins;
    else if (controle == EditCFOP || controle == bbCFOP) {
        campo = TCampoConsultaEntrada::CFOP;
        c.OrigemCFOP = OrigemCFOPEntrada(c.Parceiro, EmpresaAtual);
    } else if (controle == DBEdit23) campo = TCampoConsultaEntrada::NotaDevolucao;
    else if (controle == DBEdit25 || controle == bbTDVNF) campo = TCampoConsultaEntrada::MotivoDevolucao;
    else if (controle == DBEditRca || controle == bbrca) campo = TCampoConsultaEntrada::RCA;
    else if (controle == EditContaCod || controle == bbConta) campo = TCampoConsultaEntrada::Conta;
    else if (controle == EditCentroCustoCod || controle == bbCentroCusto) campo = TCampoConsultaEntrada::CentroCusto;
    else return {};
    const TSQLConsultaEntrada s = ObterSQLConsultaEntrada(campo, tipo, c);
    // the values after the code or pattern go to the binder of the box or of the button
    for (auto *l : findChildren<TCriadorLookup *>())
        if (l->Controle == controle || l->Botao == controle) l->ParametrosAdicionais = s.Parametros;
    return s.SQL;
}

void TFormNF::ligar()
{
    const auto acao = [this](QAbstractButton *b, auto f) { connect(b, &QAbstractButton::clicked, this, [this, f] { ExecutarTratandoExcecao([this, f] { f(); }); }); };
    acao(tbNovo, [this] { Novo(); });
    acao(tbGravar, [this] { Gravar(); });
    acao(tbBuscar, [this] { Buscar(); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    // a saved invoice is not changed here
    connect(tbAlterar, &QPushButton::clicked, this, [this] { exigirDireito(TDireito::Alterar); });
    const auto nota = [this] { return m_lanc->QueryNF.ativo() && !m_lanc->QueryNF.vazio() ? m_lanc->QueryNF.campo(QStringLiteral("nfcod")).inteiro() : 0; };
    acao(tbExcluir, [this, nota] {
        if (!exigirDireito(TDireito::Excluir)) return;
        const int nf = nota();
        executarAcaoEntrada(QStringLiteral("excluir"), nf);
        // a deleted invoice leaves the window empty
        if (nf > 0 && ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0"), nf)).trimmed() == QLatin1String("EX")) {
            for (QLineEdit *e : findChildren<QLineEdit *>()) e->clear();
            CarregarNota(0);
        }
    });
    // off while printing; back on when the print ends normally
    acao(tbImprimir, [this, nota] {
        tbImprimir->setEnabled(false);
        executarAcaoEntrada(QStringLiteral("imprimir"), nota());
        tbImprimir->setEnabled(true);
    });
    acao(tbAtualizar, [nota] { executarAcaoEntrada(QStringLiteral("atualizar"), nota()); });
    acao(tbAjuda, [] { AbrirTopicoAjuda(53); });
    acao(tbEntradaFrete, [] { AbrirRotinaPorChave(QStringLiteral("frmcfrete_ent")); });
    acao(sbaddfor, [] { AbrirRotinaPorChave(QStringLiteral("formforn")); });
    acao(sbaddpro, [] { AbrirRotinaPorChave(QStringLiteral("formpro")); });
    acao(BitBtn2, [this] {
        try {
            validarPedido();
        } catch (const Abortar &) {
            mostrarMemo();
        }
    });
    // the import may create the supplier's products
    protegerAcao(bbCapturarXML, TDireito::Incluir);
    acao(bbCapturarXML, [this] { ImportarXMLFornecedor(); });

    // the codes described by the window's provider; the operation and the party keep their own exits
    connect(DBEditOPNFCod, &QLineEdit::editingFinished, this, [this] {
        ExecutarTratandoExcecao([this] {
            if (!m_editando || !m_lookupOp->CodigoAlterado()) return;
            m_lookupOp->Pesquisar(DBEditOPNFCod);
            AplicarOperacao();
        });
    });
    connect(bbOpNF, &QToolButton::clicked, this, [this] {
        ExecutarTratandoExcecao([this] {
            if (m_editando && m_lookupOp->Pesquisar(bbOpNF)) AplicarOperacao();
        });
    });
    m_lookupOp = lookup(DBEditOPNFCod, {EditOpNFDes}, bbOpNF);
    connect(EditCNPJ, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { SairCNPJ(); }); });
    // an emptied CNPJ empties the party
    connect(EditCNPJ, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!t.trimmed().isEmpty()) return;
        EditForDes->clear();
        EditForFan->clear();
        if (m_editando && m_lanc->QueryNF.editando() && m_lanc->QueryNFI.vazio()) m_lanc->QueryNF.campo(QStringLiteral("nfparcod")).limpar();
    });
    // the number typed is checked against the entries already stored as it changes
    connect(DBEditNFNum, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!m_editando || !DBEditNFNum->hasFocus()) return;
        bool ok = false;
        const int n = t.trimmed().toInt(&ok);
        m_lanc->QueryNF.campo(QStringLiteral("nfnum")).definirValor(ok ? QVariant(n) : QVariant());
        m_lanc->VerificarNotaCadastrada(false);
    });
    connect(bbForn, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { ListarFornecedores(); }); });
    connect(bbPed, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { ListarPedidos(); }); });
    lookup(EditCentroCustoCod, {EditCentroCustoDes}, bbCentroCusto);
    lookup(EditContaCod, {EditContaDes}, bbConta);
    lookup(DBEditRca, {EditRcaDes}, bbrca);
    lookup(DBEdit25, {EditTDVNFDes, EditTDVNFPenalidade}, bbTDVNF);
    lookup(EditCSTIPI, {}, bbCSTIPI);
    lookup(EditCSOSN, {}, bbCSOSN);
    lookup(EditCST, {}, bbCST)->SomenteNumeros = false;
    lookup(EditCFOP, {}, bbCFOP);
    lookup(EditCSTPisCofins, {}, bbCSTPISCOFINS);
    for (QLineEdit *e : {EditAliqPis, EditPautaPis, EditAliqCofins, EditPautaCofins})
        connect(e, &QLineEdit::editingFinished, this, [this, e] { ExecutarTratandoExcecao([this, e] { sairTributo(e); }); });
    lookup(EditTCCod, {EditTCDes}, bbTC);
    lookup(Edit3, {EditOpNFDes2}, bbOpNF2);
    lookup(Edit4, {EditForDes2}, bbForn2);
    lookup(EditTCODCod, {EditTCODDes}, bbTCOD);
    for (QLineEdit *e : {EditCentroCustoCod, EditContaCod})
        connect(e, &QLineEdit::textChanged, this, [this] {
            m_lanc->CentroCusto = EditCentroCustoCod->text().toInt();
            m_lanc->Conta = EditContaCod->text().toInt();
        });
    for (const auto &c : kCamposCabecalhoNF) {
        QLineEdit *e = this->*c.caixa;
        connect(e, &QLineEdit::editingFinished, this, [this, e] { ExecutarTratandoExcecao([this, e] { gravarCabecalho(e); }); });
    }
    // the entry's date and time, not later than the server's
    connect(DBEditNFCadHorario, &QLineEdit::editingFinished, this, [this] {
        if (!m_editando) return;
        const QDateTime t = QDateTime::fromString(DBEditNFCadHorario->text().trimmed(), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        if (!t.isValid()) return;
        m_lanc->QueryNF.campo(QStringLiteral("nfcadhorario")).definirValor(t);
        const QString aviso = m_lanc->ConferirDataLancamento();
        if (!aviso.isEmpty()) {
            MostrarMensagem(aviso, tmAdvertencia);
            DBEditNFCadHorario->setFocus();
        }
    });
    connect(Mnfobs, &QPlainTextEdit::textChanged, this, [this] { m_lanc->Observacao = Mnfobs->toPlainText(); });
    connect(cbModelo, &QComboBox::currentTextChanged, this, [this](const QString &t) { m_lanc->Modelo = t; });
    // a freight type changed while a freight expense is among the documents goes back
    const auto tipoFrete = [this](QRadioButton *b, const QString &codigo) {
        connect(b, &QRadioButton::toggled, this, [this, b, codigo](bool on) {
            if (!on || !m_editando) return;
            const QString anterior = m_lanc->QueryNF.campo(QStringLiteral("nftipofrete")).texto().trimmed();
            const QString recusa = m_lanc->ConferirTipoFrete(codigo, anterior);
            if (!recusa.isEmpty()) {
                MostrarMensagem(recusa, tmInformacao);
                QSignalBlocker bloqueio(b);
                (anterior == QLatin1String("F") ? RadioFOB : RadioCIF)->setChecked(true);
                return;
            }
            m_lanc->QueryNF.campo(QStringLiteral("nftipofrete")).definirValor(codigo);
        });
    };
    tipoFrete(RadioCIF, QStringLiteral("C"));
    tipoFrete(RadioFOB, QStringLiteral("F"));
    for (QLineEdit *e : {DBEdit23, DBEdit24})
        connect(e, &QLineEdit::editingFinished, this, [this] {
            if (!m_editando || m_lanc->tipoOperacao() != QLatin1String("DC")) return;
            try {
                m_lanc->ValidarNotaDevolucao();
                EditRcaDes->setText(m_lanc->Descricoes.RcaDes);
                DBEditRca->setText(m_lanc->QueryNF.campo(QStringLiteral("nfrcaparcod")).texto());
            } catch (const Excecao &e) {
                MostrarMensagem(e.mensagem(), tmAdvertencia);
                for (QLineEdit *c : {DBEdit23, DBEdit24, DBEdit25, EditTDVNFDes, EditTDVNFPenalidade, DBEditRca, EditRcaDes}) c->clear();
            }
        });
    connect(DBEdit28, &QLineEdit::editingFinished, this, [this] {
        if (m_editando && m_lanc->QueryNFE.editando()) m_lanc->QueryNFE.campo(QStringLiteral("nfechave")).definirValor(DBEdit28->text());
    });

    // the item panel
    connect(bbseta, &QPushButton::clicked, this, [this] {
        const QString t = bbPro->text();
        bbPro->setText(t == QLatin1String("Pro.") ? QStringLiteral("Ref.") : t == QLatin1String("Ref.") ? QStringLiteral("C.B.") : QStringLiteral("Pro."));
    });
    connect(Edit10, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { SairProduto(); }); });
    // a product typed over another drops the other's packaging (a row brought back from the
    // grid sets both codes, without typing)
    connect(Edit10, &QLineEdit::textEdited, this, [this] {
        for (QLineEdit *e : {EditUveCod, EditProDes, EditUveDes, EditUN}) e->clear();
        if (m_lanc->tipoOperacao() != QLatin1String("AJ")) EditMult->clear();
    });
    connect(bbPro, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { ListarProdutos(); }); });
    // the hidden list: only while inserting; nothing for an order entry still without its order
    connect(bbPro2, &QPushButton::clicked, this, [this] {
        if (!m_editando || m_lanc->QueryNF.estado() != EstadoDataSet::Insercao) return;
        const QString &sta = m_lanc->Operacao.status;
        if (Edit10->text().trimmed().isEmpty() && (sta == QLatin1String("G") || sta == QLatin1String("GC")) && m_lanc->Operacao.flagPedido
            && m_lanc->pedido() <= 0)
            return;
        ExecutarTratandoExcecao([this] { ListarProdutos(); });
    });
    connect(EditValor, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { sairValor(); }); });
    for (QLineEdit *e : {EditAliqICMS, EditBCICMS, EditPautaICMS, EditAliqFCP, EditBCFCP, EditAliqFCPST, EditBCFCPST, EditAliqCredSN, EditAliqICMSST,
                         EditBCST, EditPautaICMSST, EditAliqIPI, EditPautaIPI})
        connect(e, &QLineEdit::editingFinished, this, [this, e] { ExecutarTratandoExcecao([this, e] { sairTributo(e); }); });
    connect(DBGrid2, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        if (!m_editando || i.row() < 0) return;
        const int produto = m_itens->item(i.row(), 0)->text().toInt();
        if (produto <= 0) return;
        Edit10->setText(QString::number(produto));
        EditUveCod->setText(m_itens->item(i.row(), 1)->text());
        m_produtoAoEntrar.clear();
        ExecutarTratandoExcecao([this] { SairProduto(); });
        Edit10->setFocus();
    });
    connect(DBGridUE, &QTableView::doubleClicked, this, [this] { CopiarTributosUltimaEntrada(); });
    connect(DBGridCP, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        if (!m_editando) return;
        EditCprpgCod->setText(m_parcelas->item(i.row(), 0)->text());
        EditTCCod->setText(m_parcelas->item(i.row(), 1)->text());
        EditTCDes->setText(m_parcelas->item(i.row(), 2)->text());
        EditCprpgValor->setText(m_parcelas->item(i.row(), 3)->text());
        MkVenc->setText(m_parcelas->item(i.row(), 4)->text());
    });
    connect(EditCprpgCod, &QLineEdit::editingFinished, this, [this] {
        ExecutarTratandoExcecao([this] {
            const int n = EditCprpgCod->text().toInt();
            // asked once per number typed
            if (EditCprpgCod->text() == m_parcelaPerguntada) return;
            m_parcelaPerguntada = EditCprpgCod->text();
            if (!m_editando || n <= 0 || !m_lanc->QueryCPRPg.localizar(QStringLiteral("cprpgcod"), n)) return;
            const QString r = PerguntarRegistroExistente();
            if (r == QLatin1String("mrAlterar")) {
                EditTCCod->setText(m_lanc->QueryCPRPg.campo(QStringLiteral("cprpgtccod")).texto());
                EditTCDes->setText(m_lanc->QueryCPRPg.campo(QStringLiteral("tcdes")).texto());
                EditCprpgValor->setText(moedaEntrada(m_lanc->QueryCPRPg.campo(QStringLiteral("cprpgv")).decimal()));
                MkVenc->setText(m_lanc->QueryCPRPg.campo(QStringLiteral("cprpgdvenc")).data().toString(QStringLiteral("dd/MM/yyyy")));
            } else if (r == QLatin1String("mrExcluir")) {   // confirmed by "Tem certeza que deseja excluir?"
                m_lanc->ExcluirParcela(n);
                mostrarParcelas();
            }
        });
    });
    // a row of the documents brought back through the exits of its boxes
    connect(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        if (!m_editando) return;
        Edit3->setText(m_despesas->item(i.row(), 0)->data(Qt::UserRole).toString());
        Edit4->setText(m_despesas->item(i.row(), 1)->data(Qt::UserRole).toString());
        Edit5->setText(m_despesas->item(i.row(), 2)->text());
        Edit6->setText(m_despesas->item(i.row(), 3)->text());
        ExecutarTratandoExcecao([this] { VerificarDespesa(); });
    });
    for (QLineEdit *e : {Edit5, Edit6, Edit7, Edit8, Edit9, MKDEmi, MKDSaid})
        connect(e, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { VerificarDespesa(); }); });
    // the focus leaving a typing panel (items, other documents, instalments) empties it
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *depois) {
        if (!antes || !isAncestorOf(antes)) return;
        auto *itens = findChild<QGroupBox *>(QStringLiteral("PanelProduto"));
        auto *despesas = findChild<QWidget *>(QStringLiteral("Panel5"));
        auto *parcelas = findChild<QWidget *>(QStringLiteral("TabSheet4"));
        const auto saiu = [&](QWidget *painel) { return painel && painel->isAncestorOf(antes) && !painel->isAncestorOf(depois); };
        // the window losing the keyboard to a dialog of its own (a list, a question) or to
        // another window is not leaving the panel: the focus comes back to it
        if (!depois || !isAncestorOf(depois)) return;
        if (saiu(itens)) limparPainel();
        if (saiu(despesas)) limparPainelDespesa();
        if (saiu(parcelas)) {
            for (QLineEdit *e : {EditCprpgCod, EditTCCod, EditTCDes, EditCprpgValor, MkVenc}) e->clear();
            m_parcelaPerguntada.clear();
        }
    });
    // leaving a page empties its typing panel
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int) {
        limparPainelDespesa();
        for (QLineEdit *e : {EditCprpgCod, EditTCCod, EditTCDes, EditCprpgValor, MkVenc}) e->clear();
        m_parcelaPerguntada.clear();
    });
}

void TFormNF::definirEdicao(bool editando)
{
    m_editando = editando;
    tbNovo->setEnabled(!editando);
    tbGravar->setEnabled(editando);
    tbExcluir->setEnabled(!editando && m_lanc->QueryNF.ativo() && !m_lanc->QueryNF.vazio());
    tbAlterar->setEnabled(false);
    tbEntradaFrete->setEnabled(!editando);
    tbBuscar->setEnabled(!editando);
    const bool carregada = !editando && m_lanc->QueryNF.ativo() && !m_lanc->QueryNF.vazio();
    tbImprimir->setEnabled(carregada);
    tbAtualizar->setEnabled(carregada);
    cbModelo->setEnabled(editando);
    bbCapturarXML->setEnabled(editando);
    for (auto *w : findChild<QGroupBox *>(QStringLiteral("PanelProduto"))->findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w)) w->setEnabled(editando);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{bbTC, bbTDVNF, bbTCOD, bbOpNF, bbCentroCusto, bbConta, bbForn, bbCFOP, bbCST, bbCSOSN, bbCSTIPI,
                                                       bbForn2, bbOpNF2, bbrca, EditCprpgCod, EditTCCod, EditCprpgValor, MkVenc, EditTCODCod, MKDEmi,
                                                       MKDSaid, MKVencDesp, EditCentroCustoCod, EditContaCod, DBEditOPNFCod, DBEditNFNum, DBEditNFSerie,
                                                       DBEdit6, DBEdit7, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, EditNFODObs, DBEdit28})
        w->setEnabled(editando);
    for (const auto &c : kCamposCabecalhoNF) (this->*c.caixa)->setReadOnly(!editando);
    EditCNPJ->setReadOnly(!editando);
    Mnfobs->setReadOnly(!editando);
    // the order box opens only for an operation that asks for an order
    const bool pedido = m_lanc->PedidoHabilitado();
    DBEditPed->setReadOnly(!pedido);
    LabelPed->setEnabled(pedido);
    bbPed->setEnabled(pedido);
    DBRadioGroupTf->setEnabled(editando && !m_lanc->Operacao.flagPedido);
    const bool parcelas = editando && m_lanc->ParcelasHabilitadas();
    for (QWidget *w : std::initializer_list<QWidget *>{EditCprpgCod, EditTCCod, EditCprpgValor, MkVenc, bbTC}) w->setEnabled(parcelas);
    const bool numero = editando && m_lanc->NumeroEditavel();
    DBEditNFNum->setReadOnly(!numero);
    DBEditNFSerie->setReadOnly(!numero);
}

void TFormNF::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    m_lanc->Novo();
    PageControl->setCurrentIndex(0);
    for (QLineEdit *e : findChildren<QLineEdit *>()) e->clear();
    Mnfobs->clear();
    RichEdit1->clear();
    RichEditXML->clear();
    m_xmlsImportados.clear();
    m_cnpjAoEntrar.clear();
    m_lookupOp->CodigoAoEntrar.clear();
    m_lanc->AplicarOperacao(0);
    mostrarCabecalho();
    mostrarItens();
    mostrarParcelas();
    mostrarDespesas();
    mostrarTotais();
    definirEdicao(true);
    DBEditOPNFCod->setFocus();
}

void TFormNF::AplicarOperacao()
{
    const int codigo = DBEditOPNFCod->text().toInt();
    m_lanc->AplicarOperacao(codigo);
    LabelFor->setText(m_lanc->RotuloParceiro);
    GroupNFDev->setVisible(m_lanc->GrupoDevolucaoVisivel);
    const bool devolucao = m_lanc->tipoOperacao() == QLatin1String("DC");
    EditQtdePend->setVisible(devolucao);
    LabelQtdePend->setVisible(devolucao);
    DBGrid2->setColumnHidden(6, !devolucao);
    if (codigo > 0) {
        const int centro = m_lanc->CentroCusto, conta = m_lanc->Conta;
        EditCentroCustoCod->setText(centro > 0 ? QString::number(centro) : QString());
        EditCentroCustoDes->setText(SelecionarValor(QStringLiteral("select cc_descricao from centro_custo where cc_id = :0"), centro).toString());
        EditContaCod->setText(conta > 0 ? QString::number(conta) : QString());
        EditContaDes->setText(SelecionarValor(QStringLiteral("select conta_descricao from conta where conta_id = :0"), conta).toString());
        m_lanc->CentroCusto = centro;
        m_lanc->Conta = conta;
    }
    if (m_lanc->Operacao.tipoEmissaoNF == QLatin1String("P")) cbModelo->setCurrentIndex(0);
    definirEdicao(m_editando);
}

void TFormNF::gravarCabecalho(QLineEdit *campo)
{
    if (!m_editando) return;
    for (const auto &c : kCamposCabecalhoNF) {
        if (this->*c.caixa != campo) continue;
        TCampo &f = m_lanc->QueryNF.campo(QLatin1String(c.coluna));
        const QString t = campo->text().trimmed();
        // letters in an amount are no amount: refused, the column keeps its value; leaving the
        // box for the save's button, the save refuses it, and a message or list opening over
        // the window is no exit of the box
        if (!c.data && !textoValidoCabecalhoNF(f, t)) {
            if (QWidget *foco = QApplication::focusWidget(); foco && foco != tbGravar && foco->window() == window()) {
                MostrarMensagem(kValorInvalidoCabecalhoNF, tmAdvertencia);
                campo->setFocus();
            }
            return;
        }
        if (c.data) {
            const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
            if (d.isValid()) f.definirValor(d);
            else if (QString(t).remove(u'/').trimmed().isEmpty()) f.limpar();
        } else if (ehDinheiroNF(c.coluna)) {
            f.definirValor(QVariant::fromValue(NumeroCaixa(t)));
            campo->setText(moedaEntrada(NumeroCaixa(t)));
        } else if (t.isEmpty()) {
            f.limpar();
        } else {
            f.definirTexto(t);
        }
        if (ehDinheiroNF(c.coluna) && campo != DBEdit2) {
            m_lanc->CalcularTotalNota();
            DBEdit2->setText(moedaEntrada(m_lanc->QueryNF.campo(QStringLiteral("nfvl")).decimal()));
            lbDifTotalNF->setText(moedaEntrada(m_lanc->DiferencaParcelas()));
        }
        QString aviso;
        if (campo == DBEdit6) {
            aviso = m_lanc->ConferirDataEmissao();
            if (aviso.isEmpty()) {
                m_lanc->PreencherDataSaida();
                mostrarCabecalho();
            }
        } else if (campo == DBEdit7 || campo == DBEditNFVol || campo == DBEditNFPesoBruto) {
            aviso = m_lanc->ConferirDataSaida();
        } else if (campo == DBEditNFNum || campo == DBEditNFSerie) {
            m_lanc->VerificarNotaCadastrada(false);
        } else if (campo == DBEdit25 && !t.isEmpty()
                   && SelecionarValor(QStringLiteral("select tdvnf_trataavaria from tdvnf where tdvnf_id = :0"), t.toInt()).toString() == QLatin1String("S")) {
            MostrarMensagem(QStringLiteral("Foi selecionado um \"Motivo de devolução\" com a função de avaria selecionada.\r\n"
                                           "Todos os produtos serão laçados com o estoque \"Pendente\"."),
                            tmInformacao);
        }
        if (!aviso.isEmpty()) {
            MostrarMensagem(aviso, tmAdvertencia);
            campo->setFocus();
        }
        return;
    }
}

void TFormNF::mostrarCabecalho()
{
    if (!m_lanc->QueryNF.ativo() || m_lanc->QueryNF.vazio()) return;
    for (const auto &c : kCamposCabecalhoNF) {
        const TCampo &f = m_lanc->QueryNF.campo(QLatin1String(c.coluna));
        QLineEdit *e = this->*c.caixa;
        if (c.data) e->setText(f.nulo() ? QString() : f.data().toString(QStringLiteral("dd/MM/yyyy")));
        else if (ehDinheiroNF(c.coluna)) e->setText(moedaEntrada(f.decimal()));
        else e->setText(f.nulo() || (f.ehNumero() && f.inteiro() == 0) ? QString() : f.texto());
    }
    DBEditNFCadHorario->setText(m_lanc->QueryNF.campo(QStringLiteral("nfcadhorario")).dataHora().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    const QString tf = m_lanc->QueryNF.campo(QStringLiteral("nftipofrete")).texto().trimmed();
    RadioFOB->setChecked(tf == QLatin1String("F"));
    RadioCIF->setChecked(tf == QLatin1String("C"));
    if (m_lanc->QueryNFE.ativo() && !m_lanc->QueryNFE.vazio()) {
        DBEdit28->setText(m_lanc->QueryNFE.campo(QStringLiteral("nfechave")).texto());
        for (auto *e : findChildren<QLineEdit *>())
            if (e->objectName().startsWith(QLatin1String("nfe_infprot_"))) e->setText(m_lanc->QueryNFE.campo(e->objectName()).texto());
    }
}

void TFormNF::SairCNPJ()
{
    if (!m_editando) return;
    const QString texto = EditCNPJ->text().trimmed();
    if (texto.isEmpty()) {
        EditForDes->clear();
        EditForFan->clear();
        m_lanc->QueryNF.campo(QStringLiteral("nfparcod")).limpar();
        return;
    }
    if (m_lanc->operacao() <= 0) {
        MostrarMensagem(QStringLiteral("Informe a operação desta nota fiscal."), tmAdvertencia);
        EditCNPJ->clear();
        m_lanc->QueryNF.campo(QStringLiteral("nfparcod")).limpar();
        return;
    }
    QString semZeros = texto;
    while (semZeros.startsWith(u'0')) semZeros.remove(0, 1);
    QString anterior = m_cnpjAoEntrar;
    while (anterior.startsWith(u'0')) anterior.remove(0, 1);
    if (semZeros == anterior) return;
    if (!m_lanc->QueryNFI.vazio()) {
        MostrarMensagem(QStringLiteral("O fornecedor não pode ser alterado quando se tem item lançado!"), tmInformacao);
        EditCNPJ->setText(m_cnpjAoEntrar);
        EditForDes->setText(m_desAoEntrar);
        EditForFan->setText(m_fanAoEntrar);
        return;
    }
    const auto p = m_lanc->LocalizarParceiroCNPJ(texto);
    if (!p) {
        ListarFornecedores();
        return;
    }
    aposParceiro(*p);
}

void TFormNF::aposParceiro(const TParceiroEntrada &p)
{
    m_lanc->DefinirParceiro(p.Codigo);
    EditCNPJ->setText(p.CNPJ);
    EditForDes->setText(p.Nome);
    EditForFan->setText(p.Fantasia);
    m_cnpjAoEntrar = p.CNPJ;
    m_desAoEntrar = p.Nome;
    m_fanAoEntrar = p.Fantasia;
    DBEditPed->clear();
    mostrarCabecalho();
    mostrarParcelas();
    if (DBRadioGroupTf->isEnabled()) (RadioFOB->isChecked() ? RadioFOB : RadioCIF)->setFocus();
}

void TFormNF::ListarFornecedores()
{
    if (!m_editando) return;
    if (!m_lanc->QueryNFI.vazio()) {
        MostrarMensagem(QStringLiteral("O fornecedor não pode ser alterado quando se tem item lançado!"), tmInformacao);
        return;
    }
    if (m_lanc->operacao() <= 0) {
        MostrarMensagem(QStringLiteral("Informe a operação desta nota fiscal."), tmAdvertencia);
        return;
    }
    QLineEdit codigo, nome, cnpj, fantasia;
    if (!PesquisarCodigoSemFonte({&codigo}, {&nome, &cnpj, &fantasia}, ObterSQLConsulta(bbForn, 2), false)) return;
    if (codigo.text().toInt() <= 0) return;
    aposParceiro(m_lanc->LerParceiro(codigo.text().toInt()));
}

void TFormNF::ListarPedidos()
{
    try {
        m_lanc->ValidarEscolhaPedido();
        QLineEdit codigo;
        TContextoConsultaEntrada c;
        c.Empresa = EmpresaAtual;
        c.Parceiro = m_lanc->parceiro();
        c.StatusOperacao = m_lanc->Operacao.status;
        const TSQLConsultaEntrada s = ObterSQLConsultaEntrada(TCampoConsultaEntrada::Pedido, 2, c);
        if (PesquisarCodigoSemFonte({&codigo}, {}, s.SQL, false, true, true, s.Parametros) && codigo.text().toInt() > 0) {
            m_lanc->DefinirPedido(codigo.text().toInt());
            mostrarCabecalho();
        }
    } catch (const ErroCaixaEntrada &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        m_lanc->QueryNF.campo(QStringLiteral("nfpccod")).limpar();
        DBEditPed->clear();
        focarCaixa(e.caixa() == QLatin1String("nfparcod") ? QStringLiteral("EditCNPJ")
                   : e.caixa() == QLatin1String("nfopnfcod") ? QStringLiteral("DBEditOPNFCod")
                                                            : QStringLiteral("DBEditPed"));
    }
}

void TFormNF::focarCaixa(const QString &nome)
{
    auto *w = findChild<QWidget *>(nome);
    if (!w) return;
    for (int i = 0; i < PageControl->count(); ++i)
        if (PageControl->widget(i)->isAncestorOf(w)) PageControl->setCurrentIndex(i);
    w->setFocus();
}

void TFormNF::SairProduto()
{
    if (!m_editando) return;
    if (m_lanc->parceiro() <= 0) {
        if (Edit10->text().trimmed().isEmpty()) return;
        MostrarMensagem(QStringLiteral("Informe o fornecedor desta nota fiscal."), tmAdvertencia);
        Edit10->clear();
        focarCaixa(QStringLiteral("EditCNPJ"));
        return;
    }
    QString texto = Edit10->text().trimmed();
    while (texto.startsWith(u'0') && bbPro->text() == QLatin1String("Pro.")) texto.remove(0, 1);
    if (!texto.isEmpty() && texto == m_produtoAoEntrar && !EditProDes->text().isEmpty()) return;
    if (texto.isEmpty()) {
        for (QLineEdit *e : {EditUveCod, EditProDes, EditUveDes, EditUN, EditMult}) e->clear();
        return;
    }
    bool achou = false;
    if (!EditUveCod->text().trimmed().isEmpty()) {
        EditProDes->setText(DescricaoProdutoEntrada(texto.toInt(), EditUveCod->text().toInt()));
        achou = true;
    } else {
        const ProdutoEncontrado r = LocalizarProdutoEntrada(texto, BuscaDoBotao(bbPro->text()), EmpresaAtual, m_lanc->parceiro(), m_lanc->tipoOperacao());
        if (r.produto > 0) {
            Edit10->setText(QString::number(r.produto));
            EditProDes->setText(r.descricao);
            if (r.embalagens == 1) {
                EditUveCod->setText(QString::number(r.embalagem));
                achou = true;
            } else {
                QLineEdit produto, descricao;
                achou = PesquisarCodigoSemFonte({&produto, EditUveCod}, {&descricao}, SQLEmbalagensEntrada(m_lanc->tipoOperacao()), false, true, true,
                                                ParametrosEmbalagensEntrada(r.produto, EmpresaAtual, m_lanc->parceiro(), m_lanc->tipoOperacao()))
                        && !EditUveCod->text().isEmpty();
            }
        } else {
            ListarProdutos();
            return;
        }
    }
    m_produtoAoEntrar = Edit10->text();
    if (achou) {
        verificarItemExistente();
        carregarEmbalagem();
        m_ultimaEntrada = m_lanc->LerUltimaEntrada(Edit10->text().toInt(), EditUveCod->text().toInt());
        mostrarUltimaEntrada();
    }
}

void TFormNF::ListarProdutos()
{
    if (!m_editando) return;
    if (m_lanc->parceiro() <= 0) {
        MostrarMensagem(QStringLiteral("Informe o fornecedor desta nota fiscal."), tmAdvertencia);
        return;
    }
    TContextoConsultaEntrada c;
    c.Empresa = EmpresaAtual;
    c.Parceiro = m_lanc->parceiro();
    c.TipoOperacao = m_lanc->tipoOperacao();
    const TSQLConsultaEntrada s = ObterSQLConsultaEntrada(TCampoConsultaEntrada::Produto, 2, c);
    QLineEdit descricao;
    EditUveCod->clear();
    if (!PesquisarCodigoSemFonte({Edit10, EditUveCod}, {&descricao}, s.SQL, false, true, true, s.Parametros) || EditUveCod->text().isEmpty()) return;
    EditProDes->setText(DescricaoProdutoEntrada(Edit10->text().toInt(), EditUveCod->text().toInt()));
    m_produtoAoEntrar = Edit10->text();
    verificarItemExistente();
    carregarEmbalagem();
    m_ultimaEntrada = m_lanc->LerUltimaEntrada(Edit10->text().toInt(), EditUveCod->text().toInt());
    mostrarUltimaEntrada();
}

void TFormNF::verificarItemExistente()
{
    const int produto = Edit10->text().toInt(), embalagem = EditUveCod->text().toInt();
    EditQtde->setFocus();
    if (produto <= 0 || embalagem <= 0 || !m_lanc->LocalizarItem(produto, embalagem)) return;
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        mostrarPainel(m_lanc->PainelDoItem());
    } else if (r == QLatin1String("mrExcluir")) {
        m_lanc->ExcluirItem(produto, embalagem);
        mostrarItens();
        mostrarTotais();
        limparPainel();
    } else {
        limparPainel();
    }
}

void TFormNF::carregarEmbalagem()
{
    const int produto = Edit10->text().toInt(), embalagem = EditUveCod->text().toInt();
    if (produto <= 0 || embalagem <= 0) return;
    const TEmbalagemEntrada e = LerEmbalagemEntrada(produto, embalagem, EmpresaAtual, m_lanc->parceiro(), m_lanc->tipoOperacao());
    if (!e.Encontrada) return;
    EditUveDes->setText(e.Descricao);
    EditUN->setText(e.UN);
    if (EditMult->text().isEmpty() || m_lanc->tipoOperacao() != QLatin1String("AJ")) EditMult->setText(e.Multiplicador.paraTextoBR(4, false).remove(QRegularExpression(QStringLiteral(",?0+$"))));
    if (EditMult->text().isEmpty()) EditMult->setText(QStringLiteral("0"));
    if (m_lanc->tipoOperacao() != QLatin1String("DC")) return;
    if (e.Precificado) EditValor->setText(moedaEntrada(e.Valor));
    else MostrarMensagem(AvisoSemPrecoEntrada(e), tmInformacao);
}

void TFormNF::sairValor()
{
    if (!m_editando) return;
    const Decimal valor = NumeroCaixa(EditValor->text());
    EditVlOutrasDespForn->setText(moedaEntrada(m_lanc->OutrasDespesasFornecedor(Edit10->text().toInt(), valor)));
    TPainelItemEntrada p = painel();
    m_lanc->SugerirTributosUltimaEntrada(p, m_ultimaEntrada);
    mostrarPainel(p);
}

void TFormNF::sairTributo(QLineEdit *caixa)
{
    TCaixasTributoEntrada t;
    t.Qtde = EditQtde->text();
    t.Valor = EditValor->text();
    t.Desconto = EditDesc->text();
    t.AliqICMS = EditAliqICMS->text();
    t.PautaICMS = EditPautaICMS->text();
    t.BCICMS = EditBCICMS->text();
    t.AliqCredSN = EditAliqCredSN->text();
    t.AliqICMSST = EditAliqICMSST->text();
    t.PautaICMSST = EditPautaICMSST->text();
    t.BCST = EditBCST->text();
    t.AliqIPI = EditAliqIPI->text();
    t.PautaIPI = EditPautaIPI->text();
    t.AliqPis = EditAliqPis->text();
    t.PautaPis = EditPautaPis->text();
    t.AliqCofins = EditAliqCofins->text();
    t.PautaCofins = EditPautaCofins->text();
    if (caixa == EditAliqPis || caixa == EditPautaPis) {
        SairCaixaPis(t);
        EditVlPis->setText(t.VlPis);
    } else if (caixa == EditAliqCofins || caixa == EditPautaCofins) {
        SairCaixaCofins(t);
        EditVlCofins->setText(t.VlCofins);
    } else if (caixa == EditAliqCredSN) {
        SairCaixaCreditoSN(t);
        EditVlCredSN->setText(t.VlCredSN);
    } else if (caixa == EditAliqICMSST || caixa == EditBCST || caixa == EditPautaICMSST) {
        SairCaixaICMSST(t);
        EditVLICMSST->setText(t.VLICMSST);
    } else if (caixa == EditAliqIPI || caixa == EditPautaIPI) {
        SairCaixaIPI(t);
        EditVLIPI->setText(t.VLIPI);
    } else {
        SairCaixaICMS(t);
        EditVLICMS->setText(t.VLICMS);
        EditVlOutros->setText(t.VlOutros);
    }
}

TPainelItemEntrada TFormNF::painel() const
{
    TPainelItemEntrada p;
    p.Produto = Edit10->text();
    p.Embalagem = EditUveCod->text();
    p.EmbalagemDes = EditUveDes->text();
    p.UN = EditUN->text();
    p.Qtde = EditQtde->text();
    p.QtdePend = EditQtdePend->text();
    p.Mult = EditMult->text();
    p.Valor = EditValor->text();
    p.Desconto = EditDesc->text();
    p.DespNRat = EditDespNRat->text();
    p.CFOP = EditCFOP->text();
    p.CST = EditCST->text();
    p.AliqICMS = EditAliqICMS->text();
    p.PautaICMS = EditPautaICMS->text();
    p.BCICMS = EditBCICMS->text();
    p.VLICMS = EditVLICMS->text();
    p.PercRedBCicms = EditPercRedBCicms->text();
    p.CSOSN = EditCSOSN->text();
    p.AliqCredSN = EditAliqCredSN->text();
    p.VlCredSN = EditVlCredSN->text();
    p.AliqFCP = EditAliqFCP->text();
    p.BCFCP = EditBCFCP->text();
    p.VlFCP = EditVlFCP->text();
    p.AliqICMSST = EditAliqICMSST->text();
    p.PautaICMSST = EditPautaICMSST->text();
    p.BCST = EditBCST->text();
    p.VLICMSST = EditVLICMSST->text();
    p.PercRedBCST = EditPercRedBCST->text();
    p.AliqFCPST = EditAliqFCPST->text();
    p.BCFCPST = EditBCFCPST->text();
    p.VlFCPST = EditVlFCPST->text();
    p.CSTIPI = EditCSTIPI->text();
    p.AliqIPI = EditAliqIPI->text();
    p.PautaIPI = EditPautaIPI->text();
    p.VLIPI = EditVLIPI->text();
    p.VlIsento = EditVlIsento->text();
    p.VlOutros = EditVlOutros->text();
    p.VlOutrasDespForn = EditVlOutrasDespForn->text();
    return p;
}

void TFormNF::mostrarPainel(const TPainelItemEntrada &p)
{
    const std::pair<QLineEdit *, QString> v[] = {
        {EditQtde, p.Qtde},           {EditQtdePend, p.QtdePend},       {EditMult, p.Mult},           {EditValor, p.Valor},
        {EditDesc, p.Desconto},       {EditDespNRat, p.DespNRat},       {EditCFOP, p.CFOP},           {EditCST, p.CST},
        {EditAliqICMS, p.AliqICMS},   {EditPautaICMS, p.PautaICMS},     {EditBCICMS, p.BCICMS},       {EditVLICMS, p.VLICMS},
        {EditPercRedBCicms, p.PercRedBCicms}, {EditCSOSN, p.CSOSN},     {EditAliqCredSN, p.AliqCredSN}, {EditVlCredSN, p.VlCredSN},
        {EditAliqFCP, p.AliqFCP},     {EditBCFCP, p.BCFCP},             {EditVlFCP, p.VlFCP},         {EditAliqICMSST, p.AliqICMSST},
        {EditPautaICMSST, p.PautaICMSST}, {EditBCST, p.BCST},           {EditVLICMSST, p.VLICMSST},   {EditPercRedBCST, p.PercRedBCST},
        {EditAliqFCPST, p.AliqFCPST}, {EditBCFCPST, p.BCFCPST},         {EditVlFCPST, p.VlFCPST},     {EditCSTIPI, p.CSTIPI},
        {EditAliqIPI, p.AliqIPI},     {EditPautaIPI, p.PautaIPI},       {EditVLIPI, p.VLIPI},         {EditVlIsento, p.VlIsento},
        {EditVlOutros, p.VlOutros},   {EditVlOutrasDespForn, p.VlOutrasDespForn}};
    for (const auto &[e, t] : v) e->setText(t);
}

void TFormNF::limparPainel()
{
    const QString mult = EditMult->text();
    for (auto *e : findChild<QGroupBox *>(QStringLiteral("PanelProduto"))->findChildren<QLineEdit *>()) e->clear();
    if (m_lanc->tipoOperacao() == QLatin1String("AJ")) EditMult->setText(mult);
    m_produtoAoEntrar.clear();
}

void TFormNF::IncluirItem()
{
    if (!m_editando) return;
    TPainelItemEntrada p = painel();
    try {
        if (m_lanc->operacao() <= 0) throw ErroCaixaEntrada(QStringLiteral("Informe a operação da nota fiscal."), QStringLiteral("DBEditOPNFCod"));
        if (m_lanc->tipoOperacao() == QLatin1String("BO")) m_lanc->IncluirItemBonificacao(p);
        else m_lanc->IncluirItemPedido(p);
    } catch (const ErroCaixaEntrada &e) {
        mostrarPainel(p);
        if (!e.mensagem().isEmpty()) MostrarMensagem(e.mensagem(), tmAdvertencia);
        focarCaixa(e.caixa());
        mostrarMemo();
        return;
    } catch (const Abortar &) {
        mostrarMemo();
        return;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    mostrarItens();
    mostrarTotais();
    mostrarMemo();
    limparPainel();
    Edit10->setFocus();
}

void TFormNF::mostrarItens()
{
    m_itens->setRowCount(0);
    TDataSet &i = m_lanc->QueryNFI;
    if (!i.ativo()) return;
    const int atual = i.posicao();
    for (int r = 0; r < i.quantidadeRegistros(); ++r) {
        i.irParaPosicao(r);
        const auto t = [&i](const char *c) { return i.campo(QLatin1String(c)).texto(); };
        const auto m = [&i](const char *c) { return moedaEntrada(i.campo(QLatin1String(c)).decimal()); };
        const int produto = i.campo(QStringLiteral("nfiprocod")).inteiro();
        auto pro = AbrirConsulta(QStringLiteral("select prodes, proref from pro where procod = :0"), produto);
        const auto custo = m_lanc->CustoPrevisto();
        const QStringList valores{t("nfiprocod"), t("nfiuvecod"), pro->vazia() ? QString() : pro->texto(QStringLiteral("proref")),
                                  pro->vazia() ? QString() : pro->texto(QStringLiteral("prodes")), t("nfiuvedes"), t("nfiqtde"), t("nfiqtdedevolpend"),
                                  t("nfiuvemult"), m("nfivl"), m("nfivldesc"), custo ? moedaEntrada(*custo) : QString(), t("nficfopcod"), t("nficstcod"),
                                  m("nfialiqicms"), m("nfibcicms"), m("nfivlicms"), m("nfialiqicmsst"), m("nfibcicmsst"), m("nfivlicmsst"),
                                  t("nficstipicod"), m("nfialiqipi"), m("nfivlipi"), t("nficstpiscofinscod"), m("nfialiqpis"), m("nfivlpis"),
                                  m("nfialiqcofins"), m("nfivlcofins"), m("nfivlisento"), m("nfivloutros"), m("nfivloutrasdesp"), QString(),
                                  m("nfivldespnrat"), m("nfivlfrete"), m("nfivlseguro")};
        QList<QStandardItem *> linha;
        for (const QString &v : valores) linha << new QStandardItem(v);
        m_itens->appendRow(linha);
    }
    if (atual >= 0) i.irParaPosicao(atual);
}

void TFormNF::mostrarTotais()
{
    const TTotaisItensEntrada &t = m_lanc->Totais;
    const std::pair<QLabel *, Decimal> v[] = {{lbTotalBCICMS, t.BCICMS},   {lbTotalVLICMS, t.VLICMS},       {lbTotalBCICMSST, t.BCICMSST},
                                              {lbTotalVLICMSST, t.VLICMSST}, {lbTotalFrete, t.Frete},       {lbTotalSeguro, t.Seguro},
                                              {lbTotalDesconto, t.Desconto}, {lbTotalIsento, t.Isento},     {lbTotalIPI, t.IPI},
                                              {lbTotalVlProdutos, t.VlProdutos}, {lbTotalDespNaoRateadas, t.DespNaoRateadas}};
    for (const auto &[l, d] : v) l->setText(moedaEntrada(d));
    lbTotalParcelas->setText(moedaEntrada(m_lanc->TotalParcelas));
    lbDifTotalNF->setText(moedaEntrada(m_lanc->DiferencaParcelas()));
    lbTotalNFOD->setText(moedaEntrada(m_lanc->TotalDespesas));
}

void TFormNF::mostrarParcelas()
{
    m_parcelas->setRowCount(0);
    TDataSet &p = m_lanc->QueryCPRPg;
    if (!p.ativo()) return;
    for (int r = 0; r < p.quantidadeRegistros(); ++r) {
        const auto v = [&p, r](const char *c) { return p.valorNaPosicao(r, p.campo(QLatin1String(c))); };
        m_parcelas->appendRow({new QStandardItem(v("cprpgcod").toString()), new QStandardItem(v("cprpgtccod").toString()),
                               new QStandardItem(v("tcdes").toString()), new QStandardItem(moedaEntrada(ValorDecimal(v("cprpgv")))),
                               new QStandardItem(v("cprpgdvenc").toDate().toString(QStringLiteral("dd/MM/yyyy")))});
    }
    mostrarTotais();
}

void TFormNF::mostrarDespesas()
{
    m_despesas->setRowCount(0);
    TDataSet &d = m_lanc->QueryNFOD;
    if (!d.ativo()) return;
    for (int r = 0; r < d.quantidadeRegistros(); ++r) {
        const auto v = [&d, r](const char *c) { return d.valorNaPosicao(r, d.campo(QLatin1String(c))); };
        auto *op = new QStandardItem(SelecionarValor(QStringLiteral("select opnfdes from opnf where opnfcod = :0"), v("nfodopnfcod")).toString());
        op->setData(v("nfodopnfcod"), Qt::UserRole);
        auto *forn = new QStandardItem(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), v("nfodforparcod")).toString());
        forn->setData(v("nfodforparcod"), Qt::UserRole);
        m_despesas->appendRow({op, forn, new QStandardItem(v("nfodnum").toString()), new QStandardItem(v("nfodserie").toString()),
                               new QStandardItem(v("nfoddemi").toDate().toString(QStringLiteral("dd/MM/yyyy"))),
                               new QStandardItem(v("nfoddsai").toDate().toString(QStringLiteral("dd/MM/yyyy"))),
                               new QStandardItem(moedaEntrada(ValorDecimal(v("nfodbcicms")))), new QStandardItem(moedaEntrada(ValorDecimal(v("nfodvicms")))),
                               new QStandardItem(v("nfodtccod").toString()),
                               new QStandardItem(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = :0"), v("nfodtccod")).toString()),
                               new QStandardItem(moedaEntrada(ValorDecimal(v("nfodvc")))),
                               new QStandardItem(v("nfoddvenc").toDate().toString(QStringLiteral("dd/MM/yyyy"))), new QStandardItem(v("nfodobs_1").toString())});
    }
    mostrarTotais();
}

bool TFormNF::validarPedido()
{
    bool aba = false;
    try {
        const bool resultado = ValidarEntradaPedidoCompra(*m_lanc, &aba);
        mostrarMemo();
        if (aba) PageControl->setCurrentIndex(4);
        return resultado;
    } catch (...) {
        mostrarMemo();
        if (aba) PageControl->setCurrentIndex(4);
        throw;
    }
}

void TFormNF::mostrarMemo()
{
    RichEdit1->setPlainText(m_lanc->MemoValidacao.join(QLatin1Char('\n')));
}

void TFormNF::IncluirDespesa()
{
    if (m_lanc->operacao() <= 0) {
        MostrarMensagem(QStringLiteral("Informe a operação da nota fiscal de compra."), tmAdvertencia);
        return;
    }
    TDespesaDigitada d{Edit3->text(), Edit4->text(), Edit5->text(), Edit6->text(), MKDEmi->text(), MKDSaid->text(), Edit7->text(), Edit8->text(),
                       Edit9->text(), MKVencDesp->text(), EditTCODCod->text(), EditNFODObs->text()};
    if (!d.Numero.trimmed().isEmpty() && m_lanc->DespesaJaLancada(d)) {
        MostrarMensagem(QStringLiteral("Despesa já lançada no Sistema."), tmAdvertencia);
        Edit6->clear();
        return;
    }
    QString caixa;
    const auto informar = m_lanc->Informar;
    m_lanc->Informar = [](const QString &t) { MostrarMensagem(t, tmAdvertencia); };
    const bool ok = m_lanc->ValidarDespesa(d, caixa);
    m_lanc->Informar = informar;
    if (!ok) {
        focarCaixa(caixa);
        return;
    }
    m_lanc->GravarDespesa(d);
    mostrarDespesas();
    limparPainelDespesa();
    Edit3->setFocus();
}

void TFormNF::IncluirParcela()
{
    if (m_lanc->operacao() <= 0) {
        MostrarMensagem(QStringLiteral("Informe a operação da nota fiscal de compra."), tmAdvertencia);
        return;
    }
    QString digitos = MkVenc->text();
    digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (digitos.isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe uma data de vencimento válida"), tmAdvertencia);
        MkVenc->setFocus();
        return;
    }
    TParcelaDigitada p{EditCprpgCod->text(), EditTCCod->text(), EditTCDes->text(), EditCprpgValor->text(), MkVenc->text()};
    QString caixa;
    const auto informar = m_lanc->Informar;
    m_lanc->Informar = [](const QString &t) { MostrarMensagem(t, tmAdvertencia); };
    const bool ok = m_lanc->ValidarParcela(p, caixa);
    m_lanc->Informar = informar;
    if (!ok) {
        focarCaixa(caixa);
        return;
    }
    m_lanc->GravarParcela(p);
    mostrarParcelas();
    for (QLineEdit *e : {EditCprpgCod, EditTCCod, EditTCDes, EditCprpgValor, MkVenc}) e->clear();
    m_parcelaPerguntada.clear();
    EditCprpgCod->setFocus();
}

void TFormNF::Gravar()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (!m_editando) return;
    // a header box typed with what is no amount or number (its exit refused it, or the save's
    // shortcut left it unread): nothing is read into the invoice nor written
    for (const auto &c : kCamposCabecalhoNF) {
        QLineEdit *e = this->*c.caixa;
        if (c.data || e->isReadOnly() || !e->isEnabled()) continue;
        if (textoValidoCabecalhoNF(m_lanc->QueryNF.campo(QLatin1String(c.coluna)), e->text().trimmed())) continue;
        MostrarMensagem(kValorInvalidoCabecalhoNF, tmAdvertencia);
        focarCaixa(e->objectName());
        return;
    }
    m_lanc->CentroCusto = EditCentroCustoCod->text().toInt();
    m_lanc->Conta = EditContaCod->text().toInt();
    m_lanc->Modelo = cbModelo->currentText();
    if (m_lanc->QueryNFE.editando()) m_lanc->QueryNFE.campo(QStringLiteral("nfechave")).definirValor(DBEdit28->text());
    const auto recusa = m_lanc->ConferirPostagem();
    mostrarItens();
    mostrarTotais();
    mostrarMemo();
    if (recusa) {
        MostrarMensagem(recusa->Silenciosa ? QStringLiteral("Operation aborted") : recusa->Mensagem, tmAdvertencia);
        if (!recusa->Campo.isEmpty()) {
            for (const auto &c : kCamposCabecalhoNF)
                if (recusa->Campo == QLatin1String(c.coluna)) {
                    focarCaixa((this->*c.caixa)->objectName());
                    return;
                }
            if (recusa->Campo == QLatin1String("nfechave")) focarCaixa(QStringLiteral("DBEdit28"));
            else if (recusa->Campo == QLatin1String("nfparcod")) focarCaixa(QStringLiteral("EditCNPJ"));
            else if (recusa->Campo == QLatin1String("nfopnfcod")) focarCaixa(QStringLiteral("DBEditOPNFCod"));
            else focarCaixa(recusa->Campo);
        }
        return;
    }
    // the code in the active control must name a record
    try {
        ValidarCodigoExistente(QApplication::focusWidget(), [this](QWidget *c, int tipo, QString &sql) { sql = ObterSQLConsulta(c, tipo); });
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    int nfcod = 0;
    if (gravacaoEntrada()) {
        nfcod = gravacaoEntrada()(*m_lanc);
    } else {
        TServicoGravacaoEntrada gravacao(*m_lanc);
        gravacao.Conferir = false;
        gravacao.XMLs = m_xmlsImportados;
        gravacao.ValidarPedido = [this] { return validarPedido(); };
        gravacao.IniciarProgresso = [this](int passos) {
            pBImportar->setRange(0, passos);
            pBImportar->setValue(0);
            pBImportar->setVisible(true);
        };
        gravacao.AvancarProgresso = [this] {
            pBImportar->setValue(pBImportar->value() + 1);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        struct Esconde {
            QProgressBar *p;
            ~Esconde() { p->setVisible(false); }
        } esconde{pBImportar};
        try {
            // "Processando Dados" while the save runs, closed whatever happens
            struct Aguarde {
                Aguarde() { MostrarAguarde(agProcessando); }
                ~Aguarde() { FecharAguarde(); }
            };
            {
                Aguarde aguarde;
                nfcod = gravacao.Gravar();
            }
            m_xmlsImportados.clear();
            if (!gravacao.AvisoArquivoXML.isEmpty()) MostrarMensagem(gravacao.AvisoArquivoXML, tmAdvertencia);
        } catch (const Abortar &) {
            FecharAguarde();
            mostrarMemo();
            MostrarMensagem(QStringLiteral("Operation aborted"), tmAdvertencia);
            return;
        } catch (const Excecao &e) {
            mostrarMemo();
            MostrarMensagem(e.mensagem(), tmAdvertencia);
            return;
        }
    }
    definirEdicao(false);
    CarregarNota(nfcod);
    MostrarMensagem(TServicoGravacaoEntrada::MensagemSucesso(), tmInformacao);
}

void TFormNF::CarregarNota(int nfcod)
{
    m_lanc->Carregar(nfcod);
    EditCNPJ->setText(m_lanc->Descricoes.CNPJ);
    EditForDes->setText(m_lanc->Descricoes.Nome);
    EditForFan->setText(m_lanc->Descricoes.Fantasia);
    EditOpNFDes->setText(m_lanc->Descricoes.Operacao);
    EditTDVNFDes->setText(m_lanc->Descricoes.MotivoDes);
    EditTDVNFPenalidade->setText(m_lanc->Descricoes.MotivoPenalidade);
    EditRcaDes->setText(m_lanc->Descricoes.RcaDes);
    DBEditOPNFCod->setText(m_lanc->operacao() > 0 ? QString::number(m_lanc->operacao()) : QString());
    Mnfobs->setPlainText(m_lanc->Observacao);
    AplicarOperacao();
    mostrarCabecalho();
    mostrarItens();
    mostrarParcelas();
    mostrarDespesas();
    mostrarTotais();
    definirEdicao(false);
}

void TFormNF::Buscar()
{
    if (m_editando) return;
    // entry invoices of the company, not deleted, by number (every value bound)
    TDataSet escolhida(QStringLiteral("select nfcod from nf where nfcod = :0"));
    TFonteDados fonte(&escolhida);
    const TFiltroSQL sql{QStringLiteral("select nfcod, nfnum, nfserie, nfparcod, parcnpjcpf as CNPJ, pardes as Razao, nfcadhorario, nfvl, nfcadusuparcod "
                                        "from nf join par on cast(nfnum as varchar(254)) like :0 and nfempparcod = :1 and parcod = nfparcod "
                                        "join opnf on opnfcod = nfopnfcod and opnfnat = 'E' and nfsta <> 'EX' order by nfnum"),
                         {QStringLiteral("%"), EmpresaAtual}};
    if (!PesquisarReabrir(sql, &fonte) || !escolhida.ativo() || escolhida.vazio()) return;
    const int nfcod = escolhida.campo(QStringLiteral("nfcod")).inteiro();
    CarregarNota(nfcod);
    DBEditOPNFCod->setFocus();
    // the account and cost centre of the invoice's payables
    auto c = AbrirConsulta(QStringLiteral("select distinct cpr_conta_id, conta_descricao, cpr_cc_id, cc_descricao from nf join cpr on cprnfcod = nfcod "
                                          "join conta on conta_id = cpr_conta_id join centro_custo on cc_id = cpr_cc_id where nfcod = :0"),
                           nfcod);
    EditContaCod->setText(c->vazia() ? QString() : c->texto(QStringLiteral("cpr_conta_id")));
    EditContaDes->setText(c->vazia() ? QString() : c->texto(QStringLiteral("conta_descricao")));
    EditCentroCustoCod->setText(c->vazia() ? QString() : c->texto(QStringLiteral("cpr_cc_id")));
    EditCentroCustoDes->setText(c->vazia() ? QString() : c->texto(QStringLiteral("cc_descricao")));
}

void TFormNF::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && m_editando) {
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            m_lanc->Cancelar();
            for (QLineEdit *e : findChildren<QLineEdit *>()) e->clear();
            mostrarItens();
            mostrarParcelas();
            mostrarDespesas();
            definirEdicao(false);
        }
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFormNF::FormKeyPress(QObject *sender, QChar &tecla)
{
    // a space opens the list of the product and party boxes; the product code takes digits only
    if (focusWidget() == Edit10 && tecla == QChar(u' ')) {
        tecla = QChar();
        ExecutarTratandoExcecao([this] { ListarProdutos(); });
        return;
    }
    if (focusWidget() == EditCNPJ && tecla == QChar(u' ')) {
        tecla = QChar();
        ExecutarTratandoExcecao([this] { ListarFornecedores(); });
        return;
    }
    if (focusWidget() == Edit10 && bbPro->text() == QLatin1String("Pro.") && tecla.isPrint() && !tecla.isDigit()) {
        tecla = QChar();
        return;
    }
    // the instalment's number, value and due date take digits and the comma only
    if ((focusWidget() == MkVenc || focusWidget() == EditCprpgCod || focusWidget() == EditCprpgValor) && tecla.isPrint() && !tecla.isDigit()
        && tecla != QChar(u',')) {
        tecla = QChar();
        return;
    }
    if (tecla == QChar(13) || tecla == QChar(10)) {
        QWidget *foco = focusWidget();
        const bool ajuste = m_lanc->tipoOperacao() == QLatin1String("AJ");
        if (foco == MKVencDesp) {
            tecla = QChar();
            ExecutarTratandoExcecao([this] { IncluirDespesa(); });
            return;
        }
        if (foco == MkVenc) {
            tecla = QChar();
            ExecutarTratandoExcecao([this] { IncluirParcela(); });
            return;
        }
        if ((!ajuste && foco == EditDespNRat) || (ajuste && foco == EditQtde)) {
            tecla = QChar();
            ExecutarTratandoExcecao([this] { IncluirItem(); });
            return;
        }
    }
    TFormBase::FormKeyPress(sender, tecla);
}

void TFormNF::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (m_editando) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        if (r == mrCancel) {
            acao = TAcaoFechar::caNone;
            return;
        }
        if (r == mrYes) {
            ExecutarTratandoExcecao([this] { Gravar(); });
            if (m_editando) {
                acao = TAcaoFechar::caNone;
                return;
            }
        } else {
            m_lanc->Cancelar();
            definirEdicao(false);
        }
    }
    TFormBase::FormClose(sender, acao);
}

void TFormNF::FormDestroy(QObject *sender)
{
    GravarRegistroUsuario(kRegistroModoEntrada, bbPro->text());
    TFormBase::FormDestroy(sender);
}

void TFormNF::limparPainelDespesa()
{
    for (QLineEdit *e : {Edit3, EditOpNFDes2, Edit4, EditForDes2, Edit5, Edit6, MKDEmi, MKDSaid, Edit7, Edit8, Edit9, MKVencDesp, EditTCODCod, EditTCODDes,
                         EditNFODObs})
        e->clear();
}

void TFormNF::VerificarDespesa()
{
    if (!m_editando) return;
    TDespesaDigitada d{Edit3->text(), Edit4->text(), Edit5->text(), Edit6->text(), MKDEmi->text(), MKDSaid->text(), Edit7->text(), Edit8->text(),
                       Edit9->text(), MKVencDesp->text(), EditTCODCod->text(), EditNFODObs->text()};
    if (m_lanc->DespesaJaLancada(d)) {
        MostrarMensagem(QStringLiteral("Despesa já lançada no Sistema."), tmAdvertencia);
        Edit6->clear();
        return;
    }
    if (d.Operacao.trimmed().isEmpty() || d.Fornecedor.trimmed().isEmpty() || d.Numero.trimmed().isEmpty() || d.Serie.trimmed().isEmpty()) return;
    TDataSet &od = m_lanc->QueryNFOD;
    if (!od.localizar({QStringLiteral("nfodforparcod"), QStringLiteral("nfodnum"), QStringLiteral("nfodserie")},
                      {d.Fornecedor.toInt(), d.Numero.toInt(), d.Serie}))
        return;
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        const auto data = [&od](const char *c) { return od.campo(QLatin1String(c)).data().toString(QStringLiteral("dd/MM/yyyy")); };
        const auto valor = [&od](const char *c) { return FormatarNumero(QStringLiteral("#0.00"), od.campo(QLatin1String(c)).decimal()); };
        Edit3->setText(od.campo(QStringLiteral("nfodopnfcod")).texto());
        MKDEmi->setText(data("nfoddemi"));
        MKDSaid->setText(data("nfoddsai"));
        Edit7->setText(valor("nfodbcicms"));
        Edit8->setText(valor("nfodvicms"));
        EditNFODObs->setText(od.campo(QStringLiteral("nfodobs_1")).texto());
        EditTCODCod->setText(od.campo(QStringLiteral("nfodtccod")).texto());
        EditTCODDes->setText(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = :0"), od.campo(QStringLiteral("nfodtccod")).inteiro()).toString());
        Edit9->setText(valor("nfodvc"));
        MKVencDesp->setText(data("nfoddvenc"));
        return;
    }
    if (r == QLatin1String("mrExcluir")) {
        m_lanc->ExcluirDespesa(d.Fornecedor.toInt(), d.Numero.toInt(), d.Serie);
        mostrarDespesas();
    }
    limparPainelDespesa();
}

void TFormNF::mostrarUltimaEntrada()
{
    auto *m = static_cast<QStandardItemModel *>(DBGridUE->model());
    m->setRowCount(0);
    if (!m_ultimaEntrada) return;
    m->appendRow({new QStandardItem(m_ultimaEntrada->CFOP), new QStandardItem(m_ultimaEntrada->CST),
                  new QStandardItem(FormatarNumero(QStringLiteral("#,##0.00"), m_ultimaEntrada->AliqICMS))});
}

void TFormNF::CopiarTributosUltimaEntrada()
{
    if (!m_editando || !m_ultimaEntrada) return;
    EditQtde->setFocus();
    gbUltimasEntradas->setVisible(false);
    EditCFOP->setText(m_ultimaEntrada->CFOP);
    EditCST->setText(m_ultimaEntrada->CST);
    EditAliqICMS->setText(FormatarNumero(QStringLiteral("#,##0.00"), m_ultimaEntrada->AliqICMS));
}
