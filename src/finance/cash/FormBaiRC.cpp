/*
 * Settles open documents in one tab and lists settled ones in the other, with TipoBaixa choosing
 * the side for the queries, accounts and privileges. Selecionar reads the current tab's filters
 * into a struct from which helpers build the SQL for that tab's list, Lista or Quitados. In the
 * open list, marking a row proposes a payment date, and changes to watched fields pass through
 * CampoAlterado, which fills the dependent cells and the totals; m_recalculando stops its own
 * writes from re-entering it. Gravar passes the marked rows and options to GravarBaixaTitulos,
 * while reversal happens in a separate window.
 */
#include "finance/cash/FormBaiRC.h"

#include "finance/cash/MesmoValorGrade.h"

#include "finance/cash/BaixaTitulos.h"
#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/FormBaiEstLado.h"
#include "finance/cash/PinturaSituacao.h"
#include "finance/cash/SelecaoBaixa.h"
#include "finance/titles/registers/LookupsFinanceiros.h"
#include "framework/business/RotinasCaixa.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/grid/GradeAutoEdicao.h"
#include "framework/input/DestaqueCampo.h"
#include "framework/grid/CriadorLookupGrid.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/grid/PintorGrade.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "framework/grid/GridCustomizado.h"
#include "shell/DespachoRotinas.h"
#include "shell/ModeloPrivAcaoUsuario.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// DefinirTipoBaixa puts this text in both the window title and the heading, so the two cannot
// differ.
const QString kVersaoBaiRC = QStringLiteral("v23.04.24.01");

// A text filter highlighted while it has the focus.
class TDestaqueFoco : public QObject {
public:
    // The watched control is also the parent, so Qt deletes the filter together with it. That is
    // why callers may write a bare new and keep no pointer.
    explicit TDestaqueFoco(QWidget *controle) : QObject(controle) { controle->installEventFilter(this); }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        auto *w = qobject_cast<QWidget *>(objeto);
        if (w && evento->type() == QEvent::FocusIn) DestacarCampo(w);
        else if (w && evento->type() == QEvent::FocusOut) RestaurarCorCampo(w);
        // False lets the control go on to handle the focus event itself; returning true would
        // swallow it, and a line edit would miss its own focus handling.
        return false;
    }
};

QToolButton *BotaoLista(const QString &nome, QWidget *pai)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(QStringLiteral("..."));
    return b;
}

QString FormatoTotal(const Decimal &valor) { return valor.paraTextoBR(2); }

// The position in this list is the column index of DBGrid1. The mark must stay first, because the
// constructor's header click and mark handling use index 0; ConfigurarCampos finds the code
// columns by field name, so the others may move. A trailing true makes a column read-only, and
// columns without it, such as docdpag or docdescb, can be typed in.
const QList<TColunaGrade> &ColunasAbertos()
{
    // Built on the first call and kept for the life of the program, so the reference handed out
    // stays valid and repeated searches through it cost no rebuilding.
    static const QList<TColunaGrade> c = {
        {QStringLiteral("check"), QStringLiteral(" "), 20, {}, true}, {QStringLiteral("doctipo"), QStringLiteral("Tipo"), 0, {}, true},
        {QStringLiteral("docdemi"), QStringLiteral("Dt. Emi.")}, {QStringLiteral("docdlan"), QStringLiteral("Dt. Lanc"), 0, {}, true},
        {QStringLiteral("docdvenc"), QStringLiteral("Dt.Venc"), 0, {}, true}, {QStringLiteral("pardes"), QStringLiteral("Parceiro"), 180, {}, true},
        {QStringLiteral("cob"), QStringLiteral("Cob"), 0, {}, true}, {QStringLiteral("doc_notafiscal"), QStringLiteral("N.Fiscal"), 90, {}, true},
        {QStringLiteral("docnum"), QStringLiteral("Doc/Cheque")}, {QStringLiteral("docv"), QStringLiteral("Valor"), 0, {}, true},
        {QStringLiteral("docdescb"), QStringLiteral("Desc.B")}, {QStringLiteral("docjurosb"), QStringLiteral("Juros.B")},
        {QStringLiteral("docmultab"), QStringLiteral("Multa.B")}, {QStringLiteral("valor_pag"), QStringLiteral("Valor Pag")},
        {QStringLiteral("docdpag"), QStringLiteral("Dt.Pag")}, {QStringLiteral("dias_atraso"), QStringLiteral("Dias_Atraso"), 0, {}, true},
        {QStringLiteral("docbancod"), QStringLiteral("Cod.Banco")}, {QStringLiteral("banco"), QStringLiteral("Banco"), 0, {}, true},
        {QStringLiteral("docag"), QStringLiteral("Agência")}, {QStringLiteral("doccc"), QStringLiteral("C.Corr")},
        {QStringLiteral("doc_conta_id"), QStringLiteral("Cod.Conta")}, {QStringLiteral("conta"), QStringLiteral("Conta"), 0, {}, true},
        {QStringLiteral("doctccod"), QStringLiteral("Cod.Cob")}, {QStringLiteral("cobranca"), QStringLiteral("Cobrança"), 0, {}, true},
        {QStringLiteral("vend"), QStringLiteral("Vendedor"), 0, {}, true}, {QStringLiteral("docnn"), QStringLiteral("N.Número"), 0, {}, true},
        {QStringLiteral("doccod"), QStringLiteral("Cod.Doc"), 0, {}, true}, {QStringLiteral("docsta"), QStringLiteral("Sta"), 0, {}, true},
        {QStringLiteral("docdsta"), QStringLiteral("Dt.Sta"), 0, {}, true}, {QStringLiteral("docdesc"), QStringLiteral("Desc"), 0, {}, true},
        {QStringLiteral("docjuros"), QStringLiteral("Juros"), 0, {}, true}, {QStringLiteral("docdbai"), QStringLiteral("Dt.Baixa"), 0, {}, true},
        {QStringLiteral("docdevparcod"), QStringLiteral("Cod.Parceiro"), 0, {}, true}, {QStringLiteral("docobs"), QStringLiteral("Observação")},
        {QStringLiteral("docfunparcod"), QStringLiteral("Cod.Func"), 0, {}, true}, {QStringLiteral("docobsbol"), QStringLiteral("Obs. Boleto"), 0, {}, true}};
    return c;
}

// No column carries a read-only flag here because the whole grid refuses editing: the constructor
// removes its edit triggers and turns off automatic editing on its data source. The mark must be
// first here too, as the header click tests for column 0.
const QList<TColunaGrade> &ColunasBaixados()
{
    static const QList<TColunaGrade> c = {
        {QStringLiteral("check"), QStringLiteral(" "), 20}, {QStringLiteral("docdvenc"), QStringLiteral("Dt.Venc")},
        {QStringLiteral("docdpag"), QStringLiteral("Dt.Pag")}, {QStringLiteral("atraso"), QStringLiteral("Atraso")},
        {QStringLiteral("docv"), QStringLiteral("Valor")}, {QStringLiteral("juros"), QStringLiteral("Juros")},
        {QStringLiteral("docdescb"), QStringLiteral("Desc.B")}, {QStringLiteral("montante"), QStringLiteral("Valor+juros-desc")},
        {QStringLiteral("pardes"), QStringLiteral("Parceiro"), 180}, {QStringLiteral("parfone"), QStringLiteral("Fone")},
        {QStringLiteral("doc_notafiscal"), QStringLiteral("N.Fiscal")}, {QStringLiteral("tctdoc"), QStringLiteral("Cob")},
        {QStringLiteral("docnum"), QStringLiteral("Doc/Cheque")}, {QStringLiteral("docbancod"), QStringLiteral("Banco")},
        {QStringLiteral("docag"), QStringLiteral("Agência")}, {QStringLiteral("doccc"), QStringLiteral("C.Corr")},
        {QStringLiteral("docsta"), QStringLiteral("Sta")}, {QStringLiteral("docobs"), QStringLiteral("Observação")},
        {QStringLiteral("docnn"), QStringLiteral("N.Número")}, {QStringLiteral("docdlan"), QStringLiteral("Dt.Lanc")},
        {QStringLiteral("docobsbol"), QStringLiteral("Obs. Boleto")}, {QStringLiteral("docrcaparcod"), QStringLiteral("RCA")},
        {QStringLiteral("locrotacod"), QStringLiteral("Rota")}, {QStringLiteral("rotades"), QStringLiteral("Desc. Rota")},
        {QStringLiteral("muncod"), QStringLiteral("Município")}, {QStringLiteral("mundes"), QStringLiteral("Desc. Município")}};
    return c;
}

} // namespace

// The order of construction matters. The company settings are read first because they decide which
// options show, the controls come before the lists and lookups bound to them, and DefinirTipoBaixa
// closes the work since it writes to the heading, the account fields and the cashier fields.
TFormBaiRC::TFormBaiRC(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormBaiRC"));
    // Closing destroys the window, so the marks and the values typed in the list go with it. This
    // is why Escape asks for confirmation while rows are listed.
    setAttribute(Qt::WA_DeleteOnClose);
    Lista.Q.nome = QStringLiteral("QueryDoc");
    Quitados.Q.nome = QStringLiteral("QueryDocQui");
    // The four date filters start at the database server's day, not the workstation's, so an
    // untouched period covers just that day.
    const QDate hoje = DataServidor();
    // The flag lambda below reads these columns by position: 0 to 2 become members, 3 and 4
    // control the grouping check boxes. A new setting belongs at the end of the select list, or
    // the existing indexes shift.
    const auto conf = AbrirConsulta(QStringLiteral("select conf_sug_dtpag_venc, conf_sug_dtpag_venc_receber, conf_sug_valor_juros,"
                                                   " conf_agrup_doc_baixa, conf_permite_agrup_cob_dist from conf where confempparcod = :0"),
                                    EmpresaAtual);
    // A company without a settings row has every option off. Surrounding blanks are ignored, so "S
    // " counts as on, while "N" or a lowercase "s" is off.
    const auto flag = [&](int i) { return !conf->vazia() && ValorTexto(conf->valor(i)).trimmed() == QLatin1String("S"); };
    m_sugerirVencPagar = flag(0);
    m_sugerirVencReceber = flag(1);
    m_sugerirJuros = flag(2);

    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(4, 4, 4, 4);
    PanelTitulo = new QLabel(corpo());
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    QFont negrito = PanelTitulo->font();
    negrito.setBold(true);
    PanelTitulo->setFont(negrito);
    auto *ferramentas = new QHBoxLayout;
    tbGravar = new QPushButton(QStringLiteral("&Gravar"), corpo());
    tbGravar->setObjectName(QStringLiteral("tbGravar"));
    tbGravar->setToolTip(QStringLiteral("Baixa Parcelas Efetivadas"));
    ToolButton3 = new QPushButton(QStringLiteral("&Selecionar"), corpo());
    ToolButton3->setObjectName(QStringLiteral("ToolButton3"));
    tbSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    tbSair->setObjectName(QStringLiteral("tbSair"));
    ferramentas->addWidget(PanelTitulo, 1);
    for (QPushButton *b : {tbGravar, ToolButton3, tbSair}) ferramentas->addWidget(b);
    layout->addLayout(ferramentas);

    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);
    ProgressBar1 = BarraProgressoMarcacao(QStringLiteral("ProgressBar1"), corpo(), Lista);
    layout->addWidget(ProgressBar1);

    // ---- tab "Baixar Documentos"
    auto *abertos = new QWidget(PageControl1);
    auto *a = new QVBoxLayout(abertos);
    a->setContentsMargins(2, 2, 2, 2);
    auto *filtro = new QGridLayout;
    filtro->setVerticalSpacing(2);
    ComboData = new QComboBox(abertos);
    ComboData->setObjectName(QStringLiteral("ComboData"));
    ComboData->addItems({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Vencimento")});
    // Starts on the due date. SelecionarAbertos passes the bare index on as tipoData and
    // Predefinir sets it the same way, so the order of the two items is part of the filter's
    // meaning and not just of its display.
    ComboData->setCurrentIndex(1);
    DtIni = DataFiltro(QStringLiteral("DtIni"), abertos, hoje);
    DtFim = DataFiltro(QStringLiteral("DtFim"), abertos, hoje);
    CheckQualquerData = new QCheckBox(QStringLiteral("Qualquer Data"), abertos);
    CheckQualquerData->setObjectName(QStringLiteral("CheckQualquerData"));
    EditTCCod = EditFiltro(QStringLiteral("EditTCCod"), abertos, false, 70);
    EditTCDes = EditFiltro(QStringLiteral("EditTCDes"), abertos, true);
    bbTC = BotaoLista(QStringLiteral("bbTC"), abertos);
    EditNF = EditFiltro(QStringLiteral("EditNF"), abertos);
    // Only digits can be typed; the star also accepts an empty field, so the user can clear the
    // filter.
    EditNF->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EditNF));
    EditDocCheque = EditFiltro(QStringLiteral("EditDocCheque"), abertos);
    EditNN = EditFiltro(QStringLiteral("EditNN"), abertos);
    EditValor = EditFiltro(QStringLiteral("EditValor"), abertos);
    EditParCod = EditFiltro(QStringLiteral("EditParCod"), abertos, false, 70);
    EditParDes = EditFiltro(QStringLiteral("EditParDes"), abertos, true);
    EditParFan = EditFiltro(QStringLiteral("EditParFan"), abertos, true);
    bbPar = BotaoLista(QStringLiteral("bbPar"), abertos);
    EditCGCod = EditFiltro(QStringLiteral("EditCGCod"), abertos, false, 70);
    EditCGDes = EditFiltro(QStringLiteral("EditCGDes"), abertos, true);
    bbCG = BotaoLista(QStringLiteral("bbCG"), abertos);
    EditContaCod = EditFiltro(QStringLiteral("EditContaCod"), abertos, false, 70);
    EditContaDes = EditFiltro(QStringLiteral("EditContaDes"), abertos, true);
    bbConta = BotaoLista(QStringLiteral("bbConta"), abertos);
    ComboBoxSituacao = new QComboBox(abertos);
    ComboBoxSituacao->setObjectName(QStringLiteral("ComboBoxSituacao"));
    ComboBoxSituacao->addItems(TextosSituacao());
    // The index travels to the query as f.situacao, so it depends on the order of TextosSituacao.
    ComboBoxSituacao->setCurrentIndex(1);
    EditObs = EditFiltro(QStringLiteral("EditObs"), abertos);
    EditObsBol = EditFiltro(QStringLiteral("EditObsBol"), abertos);
    EditCxCod = EditFiltro(QStringLiteral("EditCxCod"), abertos, false, 70);
    EditCxDes = EditFiltro(QStringLiteral("EditCxDes"), abertos, true);
    bbCx = BotaoLista(QStringLiteral("bbCx"), abertos);
    CheckAgrupLanc = new QCheckBox(QStringLiteral("Agrupa Lançamento"), abertos);
    CheckAgrupLanc->setObjectName(QStringLiteral("CheckAgrupLanc"));
    CheckOutrasCob = new QCheckBox(QStringLiteral("Permite Agrupamento com Cobranças Distintas"), abertos);
    CheckOutrasCob->setObjectName(QStringLiteral("CheckOutrasCob"));
    CBDescCheque = new QCheckBox(QStringLiteral("Desconto de Cheque"), abertos);
    CBDescCheque->setObjectName(QStringLiteral("CBDescCheque"));
    // Where the company enables grouping it is the default, shown and already ticked, whereas
    // mixing charge types is only offered and starts unticked. The toggled handlers are connected
    // further down, so these calls do not trigger them.
    CheckAgrupLanc->setVisible(flag(3));
    CheckAgrupLanc->setChecked(flag(3));
    CheckOutrasCob->setVisible(flag(4));

    const auto linha = [](std::initializer_list<QWidget *> ws) { return LinhaControles(ws); };
    const auto rotulo = [abertos](const char *t) { return new QLabel(QString::fromUtf8(t), abertos); };
    filtro->addWidget(rotulo("Data"), 0, 0);
    filtro->addLayout(linha({ComboData, DtIni, DtFim, CheckQualquerData}), 0, 1);
    filtro->addWidget(rotulo("Cobrança"), 0, 2);
    filtro->addLayout(linha({EditTCCod, bbTC, EditTCDes}), 0, 3);
    filtro->addWidget(rotulo("Parceiro"), 1, 0);
    filtro->addLayout(linha({EditParCod, bbPar, EditParDes, EditParFan}), 1, 1);
    filtro->addWidget(rotulo("Grupo de Clientes"), 1, 2);
    filtro->addLayout(linha({EditCGCod, bbCG, EditCGDes}), 1, 3);
    filtro->addWidget(rotulo("N.Fiscal"), 2, 0);
    filtro->addLayout(linha({EditNF, rotulo("Doc/Cheque"), EditDocCheque, rotulo("N.Número"), EditNN, rotulo("Valor"), EditValor}), 2, 1);
    filtro->addWidget(rotulo("Conta"), 2, 2);
    filtro->addLayout(linha({EditContaCod, bbConta, EditContaDes}), 2, 3);
    filtro->addWidget(rotulo("Situação"), 3, 0);
    filtro->addLayout(linha({ComboBoxSituacao, rotulo("Obs."), EditObs}), 3, 1);
    filtro->addWidget(rotulo("Obs. Boleto"), 3, 2);
    filtro->addWidget(EditObsBol, 3, 3);
    filtro->addWidget(rotulo("Caixa"), 4, 0);
    filtro->addLayout(linha({EditCxCod, bbCx, EditCxDes}), 4, 1);
    filtro->addLayout(linha({CheckAgrupLanc, CheckOutrasCob, CBDescCheque}), 4, 2, 1, 2);
    a->addLayout(filtro);
    DBGrid1 = new QTableView(abertos);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(20);
    a->addWidget(DBGrid1, 1);
    auto *status = new QHBoxLayout;
    // The labels work in pairs: 0, 2 and 4 hold fixed captions, and 1, 3 and 5 hold the figures
    // written by AtualizarTotais. The figures stay blank until the first refresh.
    for (int i = 0; i < 6; ++i) {
        StatusLanc[i] = new QLabel(abertos);
        StatusLanc[i]->setObjectName(QStringLiteral("StatusLanc%1").arg(i));
        status->addWidget(StatusLanc[i]);
    }
    StatusLanc[0]->setText(QStringLiteral("Qt Documentos selecionados:"));
    StatusLanc[2]->setText(QStringLiteral("Valor Total Documentos selecionados:"));
    StatusLanc[4]->setText(QStringLiteral("Valor Total Pago Documentos selecionados:"));
    status->addStretch();
    a->addLayout(status);
    a->addWidget(new QLabel(QStringLiteral("Legenda - Situação: <font color=blue>Antecipados</font> <font color=red>Devolvidos "
                                                "Reapresentáveis</font> <font color=green>Aguardando Compensação</font> Aguardando Baixa"),
                                 abertos));
    PageControl1->addTab(abertos, QStringLiteral("Baixar Documentos"));

    // ---- tab "Documentos Baixados"
    auto *baixados = new QWidget(PageControl1);
    auto *b = new QVBoxLayout(baixados);
    b->setContentsMargins(2, 2, 2, 2);
    auto *fq = new QGridLayout;
    fq->setVerticalSpacing(2);
    CBDataQui = new QComboBox(baixados);
    CBDataQui->setObjectName(QStringLiteral("CBDataQui"));
    // As in the first tab, the index goes to the query as tipoData, so items may be retitled but
    // not reordered without changing the filter code. The same holds for CBOrdQui, whose index is
    // sent as the sort order.
    CBDataQui->addItems({QStringLiteral("D.Lanc"), QStringLiteral("D.Venc"), QStringLiteral("D.Baixa"), QStringLiteral("D.Pag"), QStringLiteral("D.Emi")});
    DtIniQui = DataFiltro(QStringLiteral("DtIniQui"), baixados, hoje);
    DtFimQui = DataFiltro(QStringLiteral("DtFimQui"), baixados, hoje);
    CheckQualquerDataQui = new QCheckBox(QStringLiteral("Qualquer Data"), baixados);
    CheckQualquerDataQui->setObjectName(QStringLiteral("CheckQualquerDataQui"));
    EditTCQui = EditFiltro(QStringLiteral("EditTCQui"), baixados, false, 70);
    EditTCQuiDes = EditFiltro(QStringLiteral("EditTCQuiDes"), baixados, true);
    EditParQui = EditFiltro(QStringLiteral("EditParQui"), baixados, false, 70);
    EditParQuiDes = EditFiltro(QStringLiteral("EditParQuiDes"), baixados, true);
    EditCGQui = EditFiltro(QStringLiteral("EditCGQui"), baixados, false, 70);
    EditCGQuiDes = EditFiltro(QStringLiteral("EditCGQuiDes"), baixados, true);
    EditContaQui = EditFiltro(QStringLiteral("EditContaQui"), baixados, false, 70);
    EditContaQuiDes = EditFiltro(QStringLiteral("EditContaQuiDes"), baixados, true);
    EditNFQui = EditFiltro(QStringLiteral("EditNFQui"), baixados);
    EditDocQui = EditFiltro(QStringLiteral("EditDocQui"), baixados);
    EditNNQui = EditFiltro(QStringLiteral("EditNNQui"), baixados);
    EditArqQui = EditFiltro(QStringLiteral("EditArqQui"), baixados);
    EditValorQui = EditFiltro(QStringLiteral("EditValorQui"), baixados);
    for (QLineEdit *e : {EditNFQui, EditDocQui, EditNNQui, EditArqQui, EditValorQui}) new TDestaqueFoco(e);
    CBOrdQui = new QComboBox(baixados);
    CBOrdQui->setObjectName(QStringLiteral("CBOrdQui"));
    CBOrdQui->addItems({QStringLiteral("Dt.Venc"), QStringLiteral("Dt.Emi"), QStringLiteral("Dt.Lan"), QStringLiteral("Dt.Pag"), QStringLiteral("Dt.Bai"),
                        QStringLiteral("Parceiro"), QStringLiteral("Valor"), QStringLiteral("N.Fiscal"), QStringLiteral("Doc/Cheque"), QStringLiteral("RCA"),
                        QStringLiteral("Cód. Rota"), QStringLiteral("Município")});
    CheckCrescente = new QCheckBox(QStringLiteral("Crescente"), baixados);
    CheckCrescente->setObjectName(QStringLiteral("CheckCrescente"));
    CheckCrescente->setChecked(true);
    const auto rotuloQ = [baixados](const char *t) { return new QLabel(QString::fromUtf8(t), baixados); };
    fq->addWidget(rotuloQ("Data"), 0, 0);
    fq->addLayout(linha({CBDataQui, DtIniQui, DtFimQui, CheckQualquerDataQui}), 0, 1);
    fq->addWidget(rotuloQ("Tipo de Cobrança"), 0, 2);
    fq->addLayout(linha({EditTCQui, EditTCQuiDes}), 0, 3);
    fq->addWidget(rotuloQ("Parceiro"), 1, 0);
    fq->addLayout(linha({EditParQui, EditParQuiDes}), 1, 1);
    fq->addWidget(rotuloQ("Grupo de Clientes"), 1, 2);
    fq->addLayout(linha({EditCGQui, EditCGQuiDes}), 1, 3);
    fq->addWidget(rotuloQ("Conta"), 2, 0);
    fq->addLayout(linha({EditContaQui, EditContaQuiDes}), 2, 1);
    fq->addWidget(rotuloQ("Ordenar por"), 2, 2);
    fq->addLayout(linha({CBOrdQui, CheckCrescente}), 2, 3);
    fq->addLayout(linha({rotuloQ("N.Fiscal"), EditNFQui, rotuloQ("Doc/Cheque"), EditDocQui, rotuloQ("N.Número"), EditNNQui, rotuloQ("Arq. remessa"),
                         EditArqQui, rotuloQ("Valor"), EditValorQui}),
                  3, 0, 1, 4);
    b->addLayout(fq);
    DBGridDocqui = new QTableView(baixados);
    DBGridDocqui->setObjectName(QStringLiteral("DBGridDocqui"));
    DBGridDocqui->verticalHeader()->hide();
    DBGridDocqui->verticalHeader()->setDefaultSectionSize(20);
    DBGridDocqui->setEditTriggers(QAbstractItemView::NoEditTriggers);
    b->addWidget(DBGridDocqui, 1);
    auto *botoes = new QHBoxLayout;
    bbImprTitCob = new QPushButton(QStringLiteral("Imprimir Recibo"), baixados);
    bbImprTitCob->setObjectName(QStringLiteral("bbImprTitCob"));
    BitBtn1 = new QPushButton(QStringLiteral("Estornar"), baixados);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    botoes->addStretch();
    botoes->addWidget(bbImprTitCob);
    botoes->addWidget(BitBtn1);
    b->addLayout(botoes);
    PageControl1->addTab(baixados, QStringLiteral("Documentos Baixados"));
    PageControl1->setCurrentIndex(0);

    // ---- lists
    Lista.PodeMarcar = [](TDataSet &ds) {
        // A non-empty result is the refusal text that MarcarLinha shows, and an empty one allows
        // the mark. A null, 0 or negative account is refused, so a document needs an account
        // before it can be marked.
        const TCampo &conta = ds.campo(QStringLiteral("doc_conta_id"));
        return conta.nulo() || conta.inteiro() <= 0 ? QStringLiteral("Esse documento não possui uma conta.") : QString();
    };
    Lista.AoMarcar = [this](TDataSet &ds, bool marcado) {
        // The date and number written below would each start a recalculation, so the guard is
        // raised around them. The earlier value is put back, not plain false, so that a mark made
        // inside another recalculation leaves that one protected.
        const bool antes = m_recalculando;
        m_recalculando = true;
        if (marcado) {
            // Each side has its own setting. For a document due on 10 May and marked on 15 May,
            // the setting proposes 10 May, which gives 0 days late; without it the proposal is 15
            // May, which gives 5. The user can still change the date in the grid.
            const bool vencimento = TipoBaixa == QLatin1String("PAGAR") ? m_sugerirVencPagar : m_sugerirVencReceber;
            const QDate dia = vencimento ? ds.campo(QStringLiteral("docdvenc")).data() : DataServidor();
            ds.campo(QStringLiteral("docdpag")).definirValor(QDateTime(dia, QTime()));
            // Only a blank document number is filled, with at most the first 18 characters of the
            // invoice number; a number already present is kept. Removing the mark clears the date
            // alone, so the filled number stays.
            if (ds.campo(QStringLiteral("docnum")).texto().trimmed().isEmpty())
                ds.campo(QStringLiteral("docnum")).definirValor(ds.campo(QStringLiteral("doc_notafiscal")).texto().left(18));
        } else {
            ds.campo(QStringLiteral("docdpag")).limpar();
        }
        m_recalculando = antes;
        // The date was written with the guard up, so its change handler did nothing. This one
        // call, made once the row is complete, works out the delay and, where the company suggests
        // it, interest and fine.
        if (marcado) CampoAlterado(ds.campo(QStringLiteral("docdpag")));
    };
    // Formats and change handlers are attached from here when the query opens, so this must be
    // assigned before the first Selecionar.
    Lista.Q.aposAbrir = [this](TDataSet &ds) { ConfigurarCampos(ds); };
    m_fonte = new TFonteDados(&Lista.Q, this);
    VincularGrade(DBGrid1, m_fonte, ColunasAbertos());
    DBGrid1->setItemDelegate(new TPintorSituacao(Lista.Q, DBGrid1));
    // Starts without columns; ConfigurarCampos registers the code columns when the query first
    // opens, because it needs the fields of the open dataset.
    m_lookupGrade = new TCriadorLookupGrid(DBGrid1);
    m_fonteQui = new TFonteDados(&Quitados.Q, this);
    m_fonteQui->definirAutoEdicao(false);
    VincularGrade(DBGridDocqui, m_fonteQui, ColunasBaixados());

    // ---- lookups
    const TLookupFinanceiro tc = LookupFinanTipoCobranca();
    m_lookupCobranca = VincularLookupCodigo(EditTCCod, bbTC, tc.sqlDescricao, tc.sqlLista, {EditTCDes});
    // With several charge types chosen, SelecionarAbertos expects the word "VÁRIOS" in the code
    // field and the codes, separated by commas, in the description field. The settled tab's charge
    // field is not given this option and filters by one code.
    m_lookupCobranca->MultiplaSelecao = true;
    // The settled tab has no list buttons beside its codes, hence the nullptr here and in its
    // other lookups.
    VincularLookupCodigo(EditTCQui, nullptr, tc.sqlDescricao, tc.sqlLista, {EditTCQuiDes});
    const QString parDes = QStringLiteral("select pardes as Descrição, parfan as Fantasia from par where parcod = :0");
    const QString parLista = QStringLiteral("select parcod as Codigo, pardes as Descrição, parfan as Fantasia, parcnpjcpf as CNPJ from par"
                                            " where pardes like :0 order by pardes");
    VincularLookupCodigo(EditParCod, bbPar, parDes, parLista, {EditParDes, EditParFan});
    VincularLookupCodigo(EditParQui, nullptr, parDes, parLista, {EditParQuiDes});
    const QString cgDes = QStringLiteral("select cg_descricao as Descrição from cliente_grupo where cg_codigo = :0");
    const QString cgLista = QStringLiteral("select cg_codigo as Codigo, cg_descricao as Descrição from cliente_grupo where cg_descricao like :0"
                                           " order by cg_descricao");
    VincularLookupCodigo(EditCGCod, bbCG, cgDes, cgLista, {EditCGDes});
    VincularLookupCodigo(EditCGQui, nullptr, cgDes, cgLista, {EditCGQuiDes});
    const TLookupFinanceiro cx = LookupFinanCaixa();
    VincularLookupCodigo(EditCxCod, bbCx, cx.sqlDescricao, cx.sqlLista, {EditCxDes})->ParametrosAdicionais = {EmpresaAtual};

    // ---- actions
    // settling changes documents that exist: the alter right; the reversal is a window of its own
    protegerAcao(tbGravar, TDireito::Alterar);
    declararSemGravacao(BitBtn1);
    connect(tbGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    connect(ToolButton3, &QPushButton::clicked, this, [this] { Selecionar(); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    connect(bbImprTitCob, &QPushButton::clicked, this, [this] { ImprimirRecibo(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { Estornar(); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { MarcarLinha(); });
    // A click on the mark's header toggles all rows, while a click on another header searches that
    // column. Sorting by header is therefore not offered; the order comes from the query.
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna == 0) MarcarTodas();
        else BuscarNaColuna(DBGrid1, coluna, QStringLiteral("Busca de Documentos"), QStringLiteral("Documento não encontrado."));
    });
    connect(DBGridDocqui, &QAbstractItemView::doubleClicked, this, [this] {
        if (Quitados.Q.ativo() && !Quitados.Q.vazio()) Quitados.MarcarDesmarcar();
    });
    connect(DBGridDocqui->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna != 0) {
            BuscarNaColuna(DBGridDocqui, coluna, QStringLiteral("Busca de Documentos"), QStringLiteral("Documento não encontrado."));
            return;
        }
        TModeloDataSet *m = ModeloDaGrade(DBGridDocqui);
        // The header text is the state: "X" means the last click marked everything, so this one
        // unmarks, and other text means mark. SelecionarBaixados blanks the title, so the first
        // click after a query marks. The open list keeps the same state in m_titulo instead.
        const bool marcar = m && m->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString() != QLatin1String("X");
        Quitados.MarcarTodos(marcar);
        if (m) m->definirTituloColuna(0, marcar ? QStringLiteral("X") : QStringLiteral(" "));
    });
    // Space on the mark flips the row once; the mark cell never opens an editor
    TGridCustomizado::DaGrade(DBGrid1)->DefinirColunaMarcacao(0, [this](int) { MarcarLinha(); }, [this] { MarcarTodas(); });
    TGridCustomizado::DaGrade(DBGridDocqui)->DefinirColunaMarcacao(0, [this](int) {
        if (Quitados.Q.ativo() && !Quitados.Q.vazio()) Quitados.MarcarDesmarcar();
    });
    // Together with the next handler this keeps one rule: charge types are mixed only when entries
    // are grouped. Ticking this box ticks grouping, and unticking grouping clears this box. The
    // two cannot loop, since toggled fires only when a box really changes state.
    connect(CheckOutrasCob, &QCheckBox::toggled, this, [this](bool on) {
        if (on) CheckAgrupLanc->setChecked(true);
    });
    connect(CheckAgrupLanc, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) CheckOutrasCob->setChecked(false);
    });
    connect(CBDescCheque, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) CheckOutrasCob->setChecked(false);
    });
    resize(1300, 680);
    // Applies the side the member starts with, so the window is complete even before an opener
    // picks one. AbrirFormBaiRC calls the method again with its own side, which works because it
    // replaces the account lookups.
    DefinirTipoBaixa(TipoBaixa);
}

// Each call is a query, so the result follows the database's calendar. Selecionar, the marking and
// the delay calculation all take "today" from here, which keeps them in step when a workstation's
// clock is off.
QDate TFormBaiRC::DataServidor() const { return SelecionarValor(QStringLiteral("select current_date")).toDate(); }

// Builds both queries of the account lookup: with descricao true, :0 is an account id and the
// result is its text; otherwise :0 is a pattern for the description and the result is the list.
// Both end with the same side condition, so a code typed by hand is held to the same accounts as
// the list. Inactive accounts and those not flagged for this kind of screen are left out of both.
QString TFormBaiRC::SQLContas(bool descricao) const
{
    // Receivables take types R and E, and payables take the other types. In SQL a null type
    // satisfies neither condition, so such an account appears on neither side.
    const QString tipos = LadoReceber(TipoBaixa) ? QStringLiteral(" and conta_tipo in ('R','E')") : QStringLiteral(" and conta_tipo not in ('R','E')");
    // Joins description, group and nature into one text: an account "Aluguel" of type D in the
    // group "Despesas" reads "Aluguel (Despesas) - Debito". The cast fixes the result's type and
    // length.
    const QString expr = QStringLiteral("Cast((conta_descricao||' ('||gc_descricao||')'||' - '||case when conta_tipo in ('R','E') then 'Credito'"
                                        " else 'Debito' end) as Varchar(254))");
    if (descricao)
        return QStringLiteral("select ") + expr + QStringLiteral(" from conta join grupo_conta on conta_gc_id = gc_id where conta_id=:0"
                                                                 " and conta_showtela_cpr = 'S' and conta_status <> 'I'") +
               tipos;
    return QStringLiteral("select conta_id as Codigo, ") + expr +
           QStringLiteral(" as Descrição, conta_codigo, gc_descricao, gc_codigo from conta join grupo_conta on conta_gc_id = gc_id"
                          " where conta_descricao like :0 and conta_showtela_cpr = 'S' and conta_status <> 'I'") +
           tipos + QStringLiteral(" order by conta_descricao");
}

// Switches the window to a side and refreshes what depends on it: the titles, the account lookups
// and the cashier permission. It can be called repeatedly, but only once the controls exist.
void TFormBaiRC::DefinirTipoBaixa(const QString &lado)
{
    TipoBaixa = lado;
    const QString titulo = (LadoReceber(lado) ? QStringLiteral("Baixa de Títulos a Receber") : QStringLiteral("Baixa de Títulos a Pagar"));
    setWindowTitle(titulo + QStringLiteral(" - [") + kVersaoBaiRC + u']');
    PanelTitulo->setText(titulo.toUpper() + QStringLiteral(" [") + kVersaoBaiRC + u']');
    for (QLineEdit *e : {EditContaCod, EditContaQui}) {
        // The account SQL is fixed when a lookup is bound, so a change of side needs new lookups,
        // and an old one left on the field would answer beside the new one with the other side's
        // accounts. The search relies on the lookup being a child of its edit. On the first call
        // there is none to delete.
        if (auto *antigo = e->findChild<TCriadorLookup *>()) delete antigo;
    }
    VincularLookupCodigo(EditContaCod, bbConta, SQLContas(true), SQLContas(false), {EditContaDes});
    VincularLookupCodigo(EditContaQui, nullptr, SQLContas(true), SQLContas(false), {EditContaQuiDes});
    // The privilege to choose a cashier is separate for each side, so it has to be evaluated again
    // here.
    AtualizarCaixa();
}

void TFormBaiRC::AtualizarCaixa()
{
    PreencherCaixaFuncionario(EditCxCod, EditCxDes);
    // Either condition frees the field. As the privilege name follows the side, the same user may
    // be allowed to pick the cashier for payables and yet be held to the filled one for
    // receivables.
    const bool livre = EhUsuarioZorvane() || PossuiPrivilegioEspecial(TipoBaixa == QLatin1String("PAGAR")
                                                                          ? QStringLiteral("PERMITIR_SELECIONAR_CAIXA_BAIXA_CONTA_PAGAR")
                                                                          : QStringLiteral("PERMITIR_SELECIONAR_CAIXA_BAIXA_CONTA_RECEBER"));
    // Both controls must be locked together: read-only stops typing, but a choice made through the
    // list button would still be written into the field by code.
    EditCxCod->setReadOnly(!livre);
    bbCx->setEnabled(livre);
}

void TFormBaiRC::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);   // 1300 x 680 where the screen has room for it (TFormBase fits it)
    // The status bar may be absent, so the F9 hint is written only when there is one.
    if (StatusBar1) DefinirTextoPainel(this, 0, QStringLiteral("[F9] Atribuir mesmo valor para o campo"));
    // Nothing can be saved before a selection returns rows. SelecionarAbertos and Gravar apply the
    // same condition after they change the list.
    tbGravar->setEnabled(Lista.Q.ativo() && !Lista.Q.vazio());
}

void TFormBaiRC::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    // The grid itself must have the focus. While a cell editor is open the focus is in the editor,
    // so F9 then falls through to the base handling.
    if (tecla == Qt::Key_F9 && DBGrid1->hasFocus() && Lista.Q.ativo()) {
        // Zeroing the key marks it as handled before the dialog opens.
        tecla = 0;
        // The test is for the presence of a value, not its content: no value means nothing is
        // assigned, while an empty text that was returned is still passed on.
        if (const std::optional<QString> valor = PerguntarMesmoValor(this, DBGrid1)) ExecutarTratandoExcecao([&] { MesmoValor(*valor); });
        return;
    }
    // Only a list with rows is worth a question; without rows Escape goes to the base class.
    // Answering no keeps the window open, and the key counts as handled either way.
    if (tecla == Qt::Key_Escape && Lista.Q.ativo() && !Lista.Q.vazio()) {
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) close();
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

// Called when the open-documents query opens. Formats and change handlers are set on each call,
// whereas the lookup columns are added only while the lookup has none, otherwise every new
// selection would register them again.
void TFormBaiRC::ConfigurarCampos(TDataSet &ds)
{
    // the grid's columns say what the user may type; the window itself fills the others
    for (const char *nome : {"docv", "docdescb", "docjurosb", "docmultab", "valor_pag"})
        ds.campo(QLatin1String(nome)).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    // Only fields from which others are derived are watched. The document number, branch, current
    // account and notes can also be typed, but no other cell depends on them.
    for (const char *nome : {"docdescb", "docjurosb", "docmultab", "valor_pag", "docdpag", "doctccod", "docbancod", "doc_conta_id"})
        ds.campo(QLatin1String(nome)).aoMudar = [this](TCampo &c) { CampoAlterado(c); };
    // code cells: leaving one describes the code into the cell beside it, or opens the list
    if (!m_lookupGrade || !m_lookupGrade->Colunas.isEmpty()) return;
    // Finds a column by field name, so the lookups follow when ColunasAbertos is reordered. A name
    // that is not in the list gives -1.
    const auto coluna = [](const char *campo) {
        const QList<TColunaGrade> &cs = ColunasAbertos();
        for (int i = 0; i < cs.size(); ++i)
            if (cs[i].campo == QLatin1String(campo)) return i;
        return -1;
    };
    const int banco = coluna("docbancod"), conta = coluna("doc_conta_id"), cobranca = coluna("doctccod");
    // The callback supplies SQL on request: tipo 1 asks for the description of an exact code,
    // anything else for the list to choose from. It leaves sql untouched when asked about another
    // column. The index is captured by value because the callback outlives this method.
    m_lookupGrade->AdicionarColuna(banco, {&ds.campo(QStringLiteral("banco"))}, [banco](QTableView *, int c, int tipo, QString &sql) {
        if (c != banco) return;
        sql = tipo == 1 ? QStringLiteral("Select bandes from ban where bancod = :0")
                        : QStringLiteral("Select bancod as Código,bandes as Descrição from ban where cast(bancod as varchar(254)) Like :0 order by bancod");
    });
    // Captures this so that the side is read when the lookup runs, not when it is registered. As
    // registration happens once, a side copied here would stay fixed after DefinirTipoBaixa
    // changes it.
    m_lookupGrade->AdicionarColuna(conta, {&ds.campo(QStringLiteral("conta"))}, [this, conta](QTableView *, int c, int tipo, QString &sql) {
        if (c != conta) return;
        // Payable types are listed one by one here, while SQLContas excludes R and E. A new
        // payable type would appear in the filter's lookup by itself but would have to be added to
        // this list.
        const QString tipos = LadoReceber(TipoBaixa) ? QStringLiteral(" and conta_tipo in ('E','R') ") : QStringLiteral(" and conta_tipo in ('D','I','C','S') ");
        sql = tipo == 1 ? QStringLiteral("Select distinct conta_descricao from conta where conta_id = :0 and conta_status<>'I' ") + tipos
                        : QStringLiteral("Select distinct conta_id as Código,conta_descricao as Descrição, gc_descricao as grupo from conta join grupo_conta"
                                         " on conta_gc_id = gc_id where cast(conta_id as varchar(254)) Like :0 and conta_status<>'I' ") +
                              tipos + QStringLiteral(" order by conta_id");
    });
    m_lookupGrade->AdicionarColuna(cobranca, {&ds.campo(QStringLiteral("cobranca"))}, [cobranca](QTableView *, int c, int tipo, QString &sql) {
        if (c != cobranca) return;
        sql = tipo == 1 ? QStringLiteral("Select tcdes from tc where tccod = :0")
                        : QStringLiteral("Select tccod as Código,tcdes as Descrição from tc where cast(tccod as varchar(254)) Like :0 order by tccod");
    });
}

// Single handler for the watched fields. A changed code refills its descriptions, a changed
// payment date recomputes the delay and possibly interest and fine, and a changed amount goes to
// RecalcularValorPago. Writes made meanwhile return at the first line, so each user change is
// worked through once.
void TFormBaiRC::CampoAlterado(TCampo &campo)
{
    if (m_recalculando) return;
    m_recalculando = true;
    // Lowers the guard on every way out, exceptions included. Without it, one failed query would
    // leave the guard raised and later edits would no longer recalculate anything. Plain false is
    // right, as the method only gets this far when the guard was down.
    struct Fim {
        bool &f;
        ~Fim() { f = false; }
    } fim{m_recalculando};
    TDataSet &ds = *campo.dataSet();
    const QString nome = campo.nome();
    const auto descrever = [&](const char *destino, const QString &sql) {
        // A cleared code clears its description without a query; otherwise the code is passed as
        // the parameter :0.
        ds.campo(QLatin1String(destino)).definirValor(campo.nulo() ? QVariant() : SelecionarValor(sql, campo.valor()));
    };
    if (nome == QLatin1String("doctccod")) {
        // The charge code feeds two cells, the short document type and the full description, so
        // both must be refreshed or they would disagree.
        descrever("cob", QStringLiteral("select tctdoc from tc where tccod=:0"));
        descrever("cobranca", QStringLiteral("select tcdes from tc where tccod=:0"));
    } else if (nome == QLatin1String("docbancod")) {
        descrever("banco", QStringLiteral("select bandes from ban where bancod=:0"));
    } else if (nome == QLatin1String("doc_conta_id")) {
        descrever("conta", QStringLiteral("select conta_descricao from conta where conta_id=:0"));
    } else if (nome == QLatin1String("docdpag")) {
        const QDate venc = ds.campo(QStringLiteral("docdvenc")).data();
        const QDate hoje = DataServidor();
        // Without a payment date the delay runs to today and never goes below 0; with one it is
        // the signed distance from the due date. For a due date of 10 May, unpaid on 13 May gives
        // 3 and unpaid on 8 May gives 0, but a payment dated 8 May gives -2, two days early.
        ds.campo(QStringLiteral("dias_atraso")).definirValor(campo.nulo() ? qMax<qint64>(0, venc.daysTo(hoje)) : venc.daysTo(campo.data()));
        const TCampo *prov = ds.localizarCampo(QStringLiteral("docprovisionado"));
        // Interest is suggested only with a payment date, the company's setting on and a document
        // whose docprovisionado is "N". The field is looked up without being required, so a query
        // that lacks it simply gets no suggestion.
        if (!campo.nulo() && m_sugerirJuros && prov && prov->texto().trimmed() == QLatin1String("N")) {
            // The reference date is the payment date in the row, not today, so changing that date
            // computes the charges anew and replaces what the two cells held, typed values
            // included.
            const auto j = AbrirConsulta(QStringLiteral("select fcalcjurosvljuros, coalesce(fcalcjurosvlmora,0) from f_calc_juros(cast(:0 as integer),"
                                                        " cast(:1 as date), cast(:2 as numeric), 'J', cast(:3 as date))"),
                                         QVariantList{EmpresaAtual, venc, ds.campo(QStringLiteral("docv")).valor(), campo.data()});
            ds.campo(QStringLiteral("docjurosb")).definirValor(QVariant::fromValue(ValorDecimal(j->valor(0))));
            ds.campo(QStringLiteral("docmultab")).definirValor(QVariant::fromValue(ValorDecimal(j->valor(1))));
            // The guard kept the two writes above from recalculating, so the paid value is brought
            // up to date by one call, after both interest and fine are in place.
            RecalcularValorPago(ds, QStringLiteral("docmultab"));
        }
    } else {
        // What remains are the discount, interest, fine and paid value. The field's name goes
        // along so the calculation knows which one was changed.
        RecalcularValorPago(ds, nome);
    }
    AtualizarTotais();
}

// Writes the count, the document value and the paid value of the marked rows. The sums are taken
// from the list each time, not kept as running totals, so they cannot drift when rows are marked,
// edited or reloaded.
void TFormBaiRC::AtualizarTotais()
{
    StatusLanc[1]->setText(QString::number(Lista.Quantidade()));
    StatusLanc[3]->setText(FormatoTotal(Lista.Total(QStringLiteral("docv"))));
    StatusLanc[5]->setText(FormatoTotal(Lista.Total(QStringLiteral("valor_pag"))));
}

// The visible tab decides which list is queried, and errors from either query are reported by the
// wrapper instead of leaving the click handler.
void TFormBaiRC::Selecionar()
{
    ExecutarTratandoExcecao([this] {
        if (PageControl1->currentIndex() == 1) SelecionarBaixados();
        else SelecionarAbertos();
    });
}

void TFormBaiRC::SelecionarAbertos()
{
    TFiltrosBaixa f;
    f.lado = TipoBaixa;
    f.situacao = ComboBoxSituacao->currentIndex();
    f.qualquerData = CheckQualquerData->isChecked();
    f.tipoData = ComboData->currentIndex();
    f.de = DtIni->date();
    f.ate = DtFim->date();
    // "VÁRIOS" in the code field means that the codes are in the description: "1,5,9" becomes
    // three codes. A single typed code such as "5" becomes a list of one, and a blank field leaves
    // the list empty. The comparison includes the accent and the capitals.
    if (EditTCCod->text().trimmed() == QStringLiteral("VÁRIOS")) f.cobrancas = EditTCDes->text().split(u',');
    else if (!EditTCCod->text().trimmed().isEmpty()) f.cobrancas = {EditTCCod->text()};
    // toInt gives 0 for blank or non-numeric text, so an unused numeric filter reaches the query
    // builder as 0. The value filter, by contrast, is passed on as text.
    f.grupoClientes = EditCGCod->text().trimmed().toInt();
    f.parceiro = EditParCod->text().trimmed().toInt();
    f.documento = EditDocCheque->text();
    f.notaFiscal = EditNF->text();
    f.nossoNumero = EditNN->text();
    f.valor = EditValor->text();
    f.conta = EditContaCod->text().trimmed().toInt();
    f.obs = EditObs->text();
    f.obsBoleto = EditObsBol->text();
    // The SQL and its parameter values are built separately, so both must receive the same
    // interest setting for values and placeholders to match.
    Lista.Selecionar(SQLDocumentosAbertos(TipoBaixa, m_sugerirJuros), ValoresDocumentosAbertos(EmpresaAtual, m_sugerirJuros, DataServidor()),
                     CondicoesDocumentosAbertos(f), OrdemDocumentosAbertos());
    // The header goes back to blank along with m_titulo, so the next click on it marks all of the
    // new rows instead of unmarking them.
    m_titulo = false;
    if (TModeloDataSet *m = ModeloDaGrade(DBGrid1)) m->definirTituloColuna(0, QStringLiteral(" "));
    const bool linhas = !Lista.Q.vazio();
    // With no rows there is nothing to edit, so the triggers are removed and whole rows are
    // selected; with rows, single cells are selected so that they can be typed in and F9 can work
    // on one column.
    DBGrid1->setEditTriggers(linhas ? QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                                    : QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(linhas ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    // with rows the editable columns are white; an empty list is all information colour
    if (TModeloDataSet *m = ModeloDaGrade(DBGrid1)) {
        const QList<TColunaGrade> &cs = ColunasAbertos();
        for (int c = 0; c < cs.size(); ++c)
            m->definirColunaSomenteLeitura(c, cs[c].somenteLeitura, linhas ? (cs[c].somenteLeitura ? QColor() : QColor(Qt::white)) : CorInfoBk);
    }
    tbGravar->setEnabled(linhas);
    AtualizarTotais();
}

// Fills only the settled list. The totals and the save button belong to the open list and are left
// alone, so switching tabs does not disturb a settlement in preparation.
void TFormBaiRC::SelecionarBaixados()
{
    TFiltrosBaixados f;
    f.lado = TipoBaixa;
    f.qualquerData = CheckQualquerDataQui->isChecked();
    f.tipoData = CBDataQui->currentIndex();
    f.de = DtIniQui->date();
    f.ate = DtFimQui->date();
    f.cobranca = CodigoCobrancaFiltro(EditTCQui->text());
    f.parceiro = EditParQui->text().trimmed().toInt();
    f.grupoClientes = EditCGQui->text().trimmed().toInt();
    f.conta = EditContaQui->text().trimmed().toInt();
    f.notaFiscal = EditNFQui->text();
    f.documento = EditDocQui->text();
    f.nossoNumero = EditNNQui->text();
    f.arquivoRemessa = EditArqQui->text();
    f.valor = EditValorQui->text();
    f.obsBoleto = EditObsBol->text();
    f.ordem = CBOrdQui->currentIndex();
    f.crescente = CheckCrescente->isChecked();
    // Only the company is bound here; the filters travel in the conditions. Unlike the open list,
    // whose order is fixed, this one takes its order and direction from the controls.
    Quitados.Selecionar(SQLDocumentosBaixados(TipoBaixa), {EmpresaAtual}, CondicoesDocumentosBaixados(f), OrdemDocumentosBaixados(f));
    if (TModeloDataSet *m = ModeloDaGrade(DBGridDocqui)) m->definirTituloColuna(0, QStringLiteral(" "));
}

void TFormBaiRC::MarcarLinha()
{
    if (!Lista.Q.ativo() || Lista.Q.vazio()) return;
    ExecutarTratandoExcecao([this] {
        // The text returned is the reason a mark was refused, for instance a document without an
        // account; empty means that the row was toggled.
        const QString recusa = Lista.MarcarDesmarcar();
        if (!recusa.isEmpty()) MostrarMensagem(recusa, tmAdvertencia);
        // Marking already refreshed the totals through CampoAlterado, but removing a mark does not
        // pass through it, so they are refreshed here for both.
        AtualizarTotais();
    });
}

void TFormBaiRC::MarcarTodas()
{
    if (!Lista.Q.ativo()) return;
    ExecutarTratandoExcecao([this] {
        // The toggle follows the header and not the rows: after a query the first click marks all
        // and the second unmarks all, however many were marked by hand in between.
        m_titulo = !m_titulo;
        Lista.MarcarTodos(m_titulo);
        if (TModeloDataSet *m = ModeloDaGrade(DBGrid1)) m->definirTituloColuna(0, m_titulo ? QStringLiteral("X") : QStringLiteral(" "));
        AtualizarTotais();
    });
}

void TFormBaiRC::MesmoValor(const QString &valor)
{
    AtribuirMesmoValor(this, DBGrid1, Lista, valor);
    AtualizarTotais();
}

// Saves the marked documents as one operation after a confirmation. The right is required here as
// well as on the button, so a call that does not come from the click is checked too.
void TFormBaiRC::Gravar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja prosseguir com a baixa?"), tmConfirmacao) != mrYes) return;
    try {
        // A list that was never queried gives the same message as a list without marks, so the
        // user gets one instruction for both.
        if (!Lista.Q.ativo()) throw Excecao(QStringLiteral("Selecione ao menos um documento."));
        TOpcoesBaixa opcoes;
        // A blank cashier field becomes 0 and is passed on as such.
        opcoes.caixa = EditCxCod->text().trimmed().toInt();
        opcoes.lado = TipoBaixa;
        opcoes.agrupar = CheckAgrupLanc->isChecked();
        opcoes.outrasCobrancas = CheckOutrasCob->isChecked();
        opcoes.descontoCheque = CBDescCheque->isChecked();
        // Scoped to the try block, so the controls come back even when saving throws, and before
        // the catch shows its message, because locals are destroyed before a handler runs.
        TControlesDesabilitados congelado(Lista.Q);
        // All marked rows go to GravarBaixaTitulos in a single call because grouping needs to see
        // them together; the reversal window, by contrast, handles one document at a time.
        Lista.ComMarcados(QStringLiteral("Selecione ao menos um documento."), [&](TDataSet &marcados) { GravarBaixaTitulos(marcados, opcoes); });
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    // Runs after success and failure alike, as neither catch rethrows, and so the figures and the
    // button always match the rows now in the list.
    AtualizarTotais();
    tbGravar->setEnabled(Lista.Q.ativo() && !Lista.Q.vazio());
}

void TFormBaiRC::ImprimirRecibo()
{
    QList<int> documentos;
    if (Quitados.Q.ativo()) {
        const TCampo &marca = Quitados.Q.campo(QStringLiteral("check"));
        const TCampo &codigo = Quitados.Q.campo(QStringLiteral("doccod"));
        // Reads the marks by position without moving the current record, so the user's place in
        // the grid is kept. Only rows with exactly "X" in the mark are collected.
        for (int i = 0; i < Quitados.Q.quantidadeRegistros(); ++i)
            if (Quitados.Q.valorNaPosicao(i, marca).toString() == QLatin1String("X")) documentos << Quitados.Q.valorNaPosicao(i, codigo).toInt();
    }
    // Covers a list never queried as well as one without marks, since both leave the document list
    // empty.
    if (documentos.isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos um documento."), tmInformacao);
        return;
    }
    ExecutarTratandoExcecao([&] { AbrirGerenciadorImpressao(ChaveRecibo(TipoBaixa), ParametroRecibo(documentos)); });
}

void TFormBaiRC::Estornar()
{
    // Reverses nothing itself and does not pass the marked rows along: the window that opens makes
    // its own selection for the same side.
    ExecutarTratandoExcecao([this] { AbrirFormBaiEstLado(TipoBaixa); });
}

// Lets another window open this one with its filters filled and the query already run. Partner,
// invoice and document are overwritten even when p leaves them blank; filters that p does not
// carry, such as charge type, account and situation, keep what they hold.
void TFormBaiRC::Predefinir(const TPredefinicaoBaixa &p)
{
    // Must come before Selecionar, which queries the list of whichever tab is showing.
    PageControl1->setCurrentIndex(0);
    ComboData->setCurrentIndex(p.tipoData);
    CheckQualquerData->setChecked(p.qualquerData);
    // An invalid date leaves the filter as it is, so a caller may give only one end of the period.
    if (p.de.isValid()) DtIni->setDate(p.de);
    if (p.ate.isValid()) DtFim->setDate(p.ate);
    // A partner code of 0 or less means none and clears the field, instead of filtering by the
    // text "0".
    EditParCod->setText(p.parceiro > 0 ? QString::number(p.parceiro) : QString());
    EditNF->setText(p.notaFiscal);
    EditDocCheque->setText(p.documento);
    Selecionar();
}

TFormBaiRC *AbrirFormBaiRC(const QString &lado)
{
    // opened from another window, it still holds the rights of its own side's key
    TAberturaPorChave abertura(lado == QLatin1String("PAGAR") ? QStringLiteral("formbaipag") : QStringLiteral("formbairec"));
    // abertura is a named local so that it lasts until the window is open; as an unnamed temporary
    // it would end before this line. The lambda captures the side by value and applies it to the
    // window it receives.
    return AbrirFormulario<TFormBaiRC>([lado](QWidget *w) { static_cast<TFormBaiRC *>(w)->DefinirTipoBaixa(lado); });
}
