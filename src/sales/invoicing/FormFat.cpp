/*
 * Invoices a whole loading from one window that works in two states. In state 0 the user can
 * search for a loading, print its manifest or leave; choosing one fills the fields and moves to
 * state 1, where only the invoicing data and the run are enabled. The run is handed to
 * TServicoFaturamento, which asks its questions and writes its log through callbacks set here. A
 * rejected field or an interrupted run keeps state 1 for another attempt, and any other outcome
 * rereads the loading and returns to state 0. The loading's code is taken from EditCarCod, so what
 * is shown is what gets invoiced or printed.
 */
#include "sales/invoicing/FormFat.h"

#include "framework/core/Aplicacao.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/session/DireitosMenu.h"
#include "framework/session/Sessao.h"
#include "sales/invoicing/CamposFaturamento.h"
#include "sales/invoicing/ServicoFaturamento.h"
#include "shell/DespachoRotinas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Takes the loading in :0 and the company in :1. The driver is the loading's own when its code is
// above zero, else the vehicle's: carmotparcod 0 with veimotcod 57 gives 57, and so does a null,
// because null > 0 is not true. The same case is repeated in the join to "mot", and both must
// change together or the name would belong to another driver. The order count and value take
// orders with pvvltotalatecar above zero, while "entregas" also requires an operation of type
// 'VE'.
const QString SqlCarregamentoFat = QStringLiteral(
    "select carcod, carempparcod, carnum, carsta, carveicod, carparcod, "
    "case when carmotparcod > 0 then carmotparcod else veimotcod end as carmotparcod, mot.pardes, veides, "
    "forn.parcod as transpcod, forn.pardes as transdes, carcadhorario, "
    "(select count(*) from pv where pvcarcod = carcod and pvempparcod = carempparcod and pvvltotalatecar > 0) as qtde, "
    "(select coalesce(sum(pvvltotalatecar), 0) from pv where pvcarcod = carcod and pvempparcod = carempparcod and pvvltotalatecar > 0) as valor, "
    "(select coalesce(sum(uvepesobruto * pviqtdeatecar), 0) from pv join pvi on pvipvcod = pvcod join uve on uvecod = pviuvecod "
    "  where pvcarcod = carcod and pviqtdeatecar > 0) as peso, "
    "(select count(*) from pv join opnf on opnfcod = pvopnfcod where pvcarcod = carcod and pvempparcod = carempparcod "
    "  and pvvltotalatecar > 0 and opnftopnfcod = 'VE') as entregas "
    "from car left join vei on veicod = carveicod "
    "left join par mot on mot.parcod = (case when carmotparcod > 0 then carmotparcod else veimotcod end) "
    "left join par forn on forn.parcod = cartranspparcod "
    "where carcod = :0 and carempparcod = :1");

// Read-only and without focus: the Tab key passes over these fields, which are filled by
// mostrarCarregamento.
QLineEdit *campoCarregamento(const QString &nome, QWidget *pai)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// Turns a missing code into an empty field: 0 gives blank, 57 gives "57". FormClose relies on
// blank meaning that no carrier or vehicle was given.
QString textoCodigo(int codigo) { return codigo > 0 ? QString::number(codigo) : QString(); }

} // namespace

TFormFat::TFormFat(QWidget *pai) : TFormBase(pai), m_car(std::make_unique<TDataSet>(SqlCarregamentoFat))
{
    setObjectName(QStringLiteral("FormFat"));
    setWindowTitle(QStringLiteral("Faturar Carregamento"));
    setAttribute(Qt::WA_DeleteOnClose);
    definirKeyPreview(true);
    m_car->nome = QStringLiteral("QueryCar");
    m_fonte = new TFonteDados(m_car.get(), this);
    m_fonte->definirAutoEdicao(false);

    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    tbNovo = new QPushButton(QStringLiteral("&Novo"), corpo());
    tbNovo->setObjectName(QStringLiteral("tbNovo"));
    tbNovo->setToolTip(QStringLiteral("Novo faturamento"));
    tbFaturar = new QPushButton(QStringLiteral("&Faturar"), corpo());
    tbFaturar->setObjectName(QStringLiteral("tbFaturar"));
    tbFaturar->setToolTip(QStringLiteral("Gera Notas Fiscais de Venda"));
    tbImprRom = new QPushButton(QStringLiteral("&Impr.Rom"), corpo());
    tbImprRom->setObjectName(QStringLiteral("tbImprRom"));
    tbSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    tbSair->setObjectName(QStringLiteral("tbSair"));
    for (QPushButton *b : {tbNovo, tbFaturar, tbImprRom, tbSair}) barra->addWidget(b);
    barra->addStretch();
    layout->addLayout(barra);

    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto *pagina = new QWidget(PageControl1);
    auto *lp = new QVBoxLayout(pagina);
    auto *grupo = new QGroupBox(QStringLiteral("Carregamento"), pagina);
    auto *g = new QGridLayout(grupo);
    // The table holds the addresses of the edit members, which the loop below fills. They have no
    // value before it, so nothing may read them earlier.
    const struct {
        const char *nome, *rotulo;
        QLineEdit **edit;
    } campos[] = {{"EditCarCod", "Código", &EditCarCod}, {"EditCarNum", "Número", &EditCarNum},
                  {"EditCarSta", "Status", &EditCarSta}, {"EditData", "Data", &EditData},
                  {"EditQtde", "Qtde Pedidos", &EditQtde}, {"EditValor", "Valor", &EditValor},
                  {"EditPeso", "Peso", &EditPeso},         {"EditEntregas", "Qtde Entregas", &EditEntregas}};
    int i = 0;
    for (const auto &c : campos) {
        *c.edit = campoCarregamento(QString::fromLatin1(c.nome), grupo);
        // Four fields to a row, each taking a label column and an edit column: EditPeso has i = 6,
        // so it goes to row 1, with its label in column 4 and its edit in column 5.
        g->addWidget(new QLabel(QString::fromUtf8(c.rotulo), grupo), i / 4, (i % 4) * 2);
        g->addWidget(*c.edit, i / 4, (i % 4) * 2 + 1);
        ++i;
    }
    lp->addWidget(grupo);
    Campos = new TCamposFaturamento(pagina, true);
    lp->addWidget(Campos->Grupo);
    lp->addStretch();
    PageControl1->addTab(pagina, QStringLiteral("Carregamento"));
    MemoMensagem = new QPlainTextEdit(PageControl1);
    MemoMensagem->setObjectName(QStringLiteral("MemoMensagem"));
    MemoMensagem->setReadOnly(true);
    PageControl1->addTab(MemoMensagem, QStringLiteral("Processamento"));
    layout->addWidget(PageControl1, 1);
    resize(820, 560);

    connect(tbNovo, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Novo(); }); });
    connect(tbFaturar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Faturar(); }); });
    connect(tbImprRom, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { ImprimirRomaneio(); }); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    // invoicing a loading issues new invoices: picking the loading and the run need the right to insert
    protegerAcao(tbNovo, TDireito::Incluir);
    protegerAcao(tbFaturar, TDireito::Incluir);
    // Comes last because it enables and disables the buttons and Campos, which must already exist.
    definirEstado(0);
}

// Kept in this file because deleting the unique_ptr's TDataSet needs the complete type, which the
// header only declares.
TFormFat::~TFormFat() = default;

// Prepares the dates and the freight type for the current company each time the form is shown,
// after the base form has done its own part.
void TFormFat::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    Campos->PrepararDatas();
    Campos->PrepararTipoFrete(EmpresaAtual);
}

// The one place that changes m_estado, so the buttons and fields cannot disagree with it. "&Sair"
// is disabled in state 1; Esc is the way back to state 0 without invoicing.
void TFormFat::definirEstado(int estado)
{
    m_estado = estado;
    tbNovo->setEnabled(estado == 0);
    tbFaturar->setEnabled(estado == 1);
    tbImprRom->setEnabled(estado == 0);
    tbSair->setEnabled(estado == 0);
    Campos->Habilitar(estado == 1);
}

// An empty field gives 0, which ImprimirRomaneio and FormClose take as no loading.
int TFormFat::carregamento() const { return EditCarCod->text().trimmed().toInt(); }

// Copies the current row into the window. Without a row the loading's own fields are blanked, but
// the carrier, vehicle and driver keep what they had, because the method returns before reaching
// them.
void TFormFat::mostrarCarregamento()
{
    const bool tem = m_car->ativo() && !m_car->vazio();
    // Returns an empty text when there is no row, so the dataset's fields are not touched while it
    // is closed or empty.
    auto texto = [&](const char *campo) { return tem ? m_car->campo(QString::fromLatin1(campo)).texto() : QString(); };
    EditCarCod->setText(texto("carcod"));
    EditCarNum->setText(texto("carnum"));
    EditCarSta->setText(texto("carsta"));
    EditData->setText(tem ? m_car->campo(QStringLiteral("carcadhorario")).valor().toDateTime().toString(QStringLiteral("dd/MM/yyyy")) : QString());
    EditQtde->setText(texto("qtde"));
    EditValor->setText(tem ? FormatarNumero(QStringLiteral("#,##0.00"), m_car->campo(QStringLiteral("valor")).decimal()) : QString());
    EditPeso->setText(tem ? FormatarNumero(QStringLiteral("#,##0.00"), m_car->campo(QStringLiteral("peso")).decimal()) : QString());
    EditEntregas->setText(texto("entregas"));
    if (!tem) return;
    // moving to a loading fills the carrier, vehicle and driver from it
    Campos->EditT->setText(textoCodigo(m_car->campo(QStringLiteral("transpcod")).inteiro()));
    Campos->EditTDes->setText(texto("transdes"));
    Campos->EditV->setText(textoCodigo(m_car->campo(QStringLiteral("carveicod")).inteiro()));
    Campos->EditVDes->setText(texto("veides"));
    Campos->EditM->setText(textoCodigo(m_car->campo(QStringLiteral("carmotparcod")).inteiro()));
    Campos->EditMDes->setText(texto("pardes"));
}

// The parameters follow the query's order, loading then company, so a loading of another company
// finds no row. In that case the fields are blanked and the state stays as it was.
void TFormFat::CarregarCarregamento(int codigo)
{
    m_car->fechar();
    m_car->definirParametros(QVariantList{codigo, EmpresaAtual});
    m_car->abrir();
    mostrarCarregamento();
    if (!m_car->vazio()) definirEstado(1);
}

void TFormFat::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    // When the company's setting is 'S', the search below adds a condition that lists only
    // loadings with car_conf_cega_liberado = 'S'. Any other value leaves that condition out.
    const bool cega = ValorTexto(SelecionarValor(QStringLiteral("select conf_usa_conf_cega from conf where confempparcod = :0"), EmpresaAtual)) == QLatin1String("S");
    // the company is the session's own integer, never typed
    const QString sql =
        QStringLiteral("select carcod as \"Código\", carempparcod as \"Empresa\", carnum as \"Número\", carsta as \"Status\", "
                       "carobs as \"Observação\", m.pardes as \"Motorista\", v.veides as \"Veículo\" from car "
                       "left join par m on m.parcod = carmotparcod left join vei v on v.veicod = carveicod "
                       "where carempparcod = %1 and carsta not in ('EX','FT') %2 and cast(carcod as varchar(20)) like :0 "
                       "order by carcod desc limit 200")
            .arg(EmpresaAtual)
            .arg(cega ? QStringLiteral("and car_conf_cega_liberado = 'S'") : QString());
    // Giving up the search changes neither the loading shown nor the state.
    if (!PesquisarReabrir(sql, m_fonte)) return;
    mostrarCarregamento();
    if (!m_car->vazio()) definirEstado(1);
}

// Hands the shown loading and the typed data to the service, then chooses between three endings:
// correct a field, stay as it is, or finish and go back to state 0.
void TFormFat::Faturar()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    MemoMensagem->clear();
    TServicoFaturamento servico;
    // Only an explicit yes counts as agreement; closing the question or answering no is passed to
    // the service as false.
    servico.perguntar = [](const QString &pergunta) { return MostrarMensagem(pergunta, tmConfirmacao) == mrYes; };
    servico.aoRegistrar = [this](const QString &linha) { MemoMensagem->appendPlainText(linha); };
    const TResultadoFaturamento r = servico.FaturarCarregamento(carregamento(), Campos->Dados());
    // A rejected field ends here with state 1 kept, so the user corrects it and runs again. The
    // first tab is brought forward before the focus is set, because the field sits on that page
    // and the log may be in front.
    if (!r.campoErro.isEmpty()) {
        PageControl1->setCurrentIndex(0);
        if (QWidget *controle = Campos->Controle(r.campoErro)) controle->setFocus();
        MostrarMensagem(r.erro, tmAdvertencia);
        return;
    }
    // An interrupted run leaves the state, the loading and the typed data untouched, and shows no
    // message.
    if (r.interrompido) return;
    PageControl1->setCurrentWidget(MemoMensagem);
    // a run that failed (rolled back whole) is said, and the window goes back to state 0 as
    // after a success: "&Novo" and "&Sair" enabled again
    if (!r.erro.isEmpty()) MostrarMensagem(r.erro, tmAdvertencia);
    // refused, failed or invoiced: back to state 0; the loading stays for "&Impr.Rom"
    m_car->reabrir();
    // Shows the row as the run left it. This also writes the loading's carrier, vehicle and driver
    // over what was typed for the run.
    mostrarCarregamento();
    definirEstado(0);
}

// Works from the code on screen, so a loading just invoiced can be printed without searching
// again. Loading 1520 sends the parameter "P_CARCOD=1520".
void TFormFat::ImprimirRomaneio()
{
    if (carregamento() <= 0) {
        MostrarMensagem(QStringLiteral("Fature o carregamento."), tmAdvertencia);
        return;
    }
    AbrirGerenciadorImpressao(QStringLiteral("ROMANEIO"), QStringLiteral("P_CARCOD=") + QString::number(carregamento()));
}

void TFormFat::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    // In state 1 Esc is consumed here, whatever the answer, and does not reach the base form. A
    // yes returns to state 0 but leaves the loading's fields filled, so its manifest can still be
    // printed.
    if (tecla == Qt::Key_Escape && m_estado == 1) {
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) definirEstado(0);
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFormFat::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // Asks only when a run could start: a loading chosen, with carrier and vehicle filled in.
    // Cancel sets caNone and returns before the dataset is closed, so the window stays open with
    // its loading intact.
    if (m_estado == 1 && carregamento() > 0 && !Campos->EditT->text().trimmed().isEmpty() && !Campos->EditV->text().trimmed().isEmpty()) {
        const int resposta = MostrarMensagem(QStringLiteral("Deseja faturar antes de sair?"), tmGravacao);
        if (resposta == mrCancel) {
            acao = TAcaoFechar::caNone;
            return;
        }
        if (resposta == mrYes) Faturar();
    }
    m_car->fechar();
    TFormBase::FormClose(sender, acao);
}

// The access check comes before the window is looked for or made. The "abertura" object must stay
// a named local: it has to be alive while AbrirFormulario runs, so that the form opens under this
// key.
TFormFat *AbrirFaturamentoCarregamento()
{
    const QString chave = QStringLiteral("formfat");
    if (!PossuiAcessoRotina(chave)) throw ErroPermissaoRotina(chave);
    TAberturaPorChave abertura(chave);
    return AbrirFormulario<TFormFat>();
}
