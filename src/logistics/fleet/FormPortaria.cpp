/*
 * Runs the gatehouse window as two pages: the first picks the trip type, the second shows a trip
 * and registers or undoes its event. m_tipo, set by escolherTipo, decides which code box and field
 * list the later steps read. Selecting a trip fills its fields and the hidden EditPortariaCod,
 * from which MostrarEvento loads the event and enables the buttons that fit its state. The action
 * buttons all go through executar, which confirms, validates and hands the values to
 * TServicoPortaria. The trip fields are addressed by position, so their order must match the SQL
 * columns and the indexes in executar.
 */
#include "logistics/fleet/FormPortaria.h"

#include "framework/forms/Ajuda.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/forms/WizardPageControl.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/Descricoes.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "logistics/fleet/ConsultasPortaria.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Without focus the box is skipped by Tab and by clicks, while setText from code still works.
QLineEdit *campoInformacaoPortaria(QWidget *pai, const QString &nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// The caption is read as UTF-8 because captions carry accents, as in "Serviço"; the object name is
// plain ASCII.
QPushButton *botaoPortaria(QWidget *pai, const char *nome, const char *legenda)
{
    auto *b = new QPushButton(QString::fromUtf8(legenda), pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

// A group of the fields of a trip: the code with its list button, then the read-only fields.
QGroupBox *grupoViagemPortaria(QWidget *pai, const QString &titulo, QLineEdit *&codigo, const char *nomeCodigo, QToolButton *&botao,
                               const char *nomeBotao, QList<QLineEdit *> &campos, std::initializer_list<std::pair<const char *, const char *>> rotulos)
{
    // codigo, botao and campos are outputs: the caller's members receive the new widgets, which
    // belong to the group box.
    auto *g = new QGroupBox(titulo, pai);
    auto *f = new QFormLayout(g);
    codigo = new QLineEdit(g);
    codigo->setObjectName(QString::fromLatin1(nomeCodigo));
    TCompCtrl::Create(codigo)->SomenteNumeros();
    botao = new QToolButton(g);
    botao->setObjectName(QString::fromLatin1(nomeBotao));
    botao->setText(QStringLiteral("..."));
    botao->setFocusPolicy(Qt::NoFocus);
    auto *linha = new QHBoxLayout;
    linha->addWidget(codigo);
    linha->addWidget(botao);
    linha->addStretch(1);
    f->addRow(QStringLiteral("Código"), linha);
    auto *grade = new QHBoxLayout;
    auto *esquerda = new QFormLayout;
    auto *direita = new QFormLayout;
    // Fields go alternately left and right: for a loading, "Número" is on the left, "Data" on the
    // right, "Valor" on the left again. The position in campos follows the order of rotulos, not
    // the column on screen, so reordering the list changes the indexes used elsewhere.
    int i = 0;
    for (const auto &[nome, rotulo] : rotulos) {
        QLineEdit *e = campoInformacaoPortaria(g, QString::fromLatin1(nome));
        campos << e;
        (i++ % 2 == 0 ? esquerda : direita)->addRow(QString::fromUtf8(rotulo), e);
    }
    grade->addLayout(esquerda);
    grade->addLayout(direita);
    f->addRow(grade);
    return g;
}

QGroupBox *grupoEventoPortaria(QWidget *pai, const QString &titulo, const char *sufixo, QLineEdit *&km, QDateEdit *&data, QTimeEdit *&hora)
{
    // The suffix builds the object names: "Saida" gives GroupSaida, EditKmSaida, DateSaida and
    // TimeSaida. It is written without accents, unlike the visible title.
    auto *g = new QGroupBox(titulo, pai);
    g->setObjectName(QStringLiteral("Group") + QString::fromLatin1(sufixo));
    auto *f = new QFormLayout(g);
    km = new QLineEdit(g);
    km->setObjectName(QStringLiteral("EditKm") + QString::fromLatin1(sufixo));
    TCompCtrl::Create(km)->SomenteNumeros();
    data = new QDateEdit(g);
    data->setObjectName(QStringLiteral("Date") + QString::fromLatin1(sufixo));
    data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    data->setCalendarPopup(true);
    hora = new QTimeEdit(g);
    hora->setObjectName(QStringLiteral("Time") + QString::fromLatin1(sufixo));
    hora->setDisplayFormat(QStringLiteral("HH:mm"));
    f->addRow(QStringLiteral("KM"), km);
    f->addRow(QStringLiteral("Data Evento"), data);
    f->addRow(QStringLiteral("Hora do Evento"), hora);
    return g;
}

// With informacao true the control shows a value already registered: disabled and coloured. With
// false it becomes editable and the empty style sheet restores the normal look, so the same
// control can serve the next trip.
void mostrarValorEvento(QWidget *controle, bool informacao)
{
    controle->setEnabled(!informacao);
    controle->setStyleSheet(informacao ? QStringLiteral("color: #000080; background: #ffffe1;") : QString());
}

} // namespace

TFormPortaria::TFormPortaria(QWidget *pai) : TFormBase(pai)
{
    // The global points to the newest window; the destructor resets it only if it still points to
    // the window being destroyed.
    FormPortaria = this;
    setObjectName(QStringLiteral("FormPortaria"));
    setWindowTitle(QStringLiteral("Portaria"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {BotaoAjuda, BotaoSair}));
    LigarBotaoAjuda(this);
    auto *titulo = new QLabel(QStringLiteral("PORTARIA [v26.07.23.01]"), this);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto *tipo = new QWidget(PageControl);
    auto *vt = new QHBoxLayout(tipo);
    bbTVCarregamento = botaoPortaria(tipo, "bbTVCarregamento", "Carregamento");
    bbTVServico = botaoPortaria(tipo, "bbTVServico", "Serviço");
    vt->addStretch(1);
    vt->addWidget(bbTVCarregamento);
    vt->addWidget(bbTVServico);
    vt->addStretch(1);
    PageControl->addTab(tipo, QStringLiteral("Tipo de Viagem"));

    auto *pagina = new QWidget(PageControl);
    auto *vp = new QVBoxLayout(pagina);
    // Positions matter here: 3 is the vehicle code and 5 the driver code, both read by executar.
    // The eleven fields take columns 0 to 10 of the description query, and EditPortariaCod takes
    // column 11.
    GroupCarregamento = grupoViagemPortaria(pagina, QStringLiteral("Informações Carregamento"), EditCar, "EditCar", bbCar, "bbCar", CamposCarregamento,
                                            {{"EditCarNum", "Número"}, {"EditCarData", "Data"}, {"EditCarValor", "Valor"},
                                             {"EditCarVeiCod", "Veículo"}, {"EditCarVeiDes", ""}, {"EditCarMotCod", "Motorista"},
                                             {"EditCarMotDes", ""}, {"EditCarSta", "Status"}, {"EditCarQtde", "Qtde Pedidos"},
                                             {"EditCarPeso", "Peso"}, {"EditCarVolume", "Volume"}});
    // In this list the vehicle code is at 1 and the driver code at 3. The ten fields take columns
    // 0 to 9, and EditPortariaCod follows at 10.
    GroupOcorrencia = grupoViagemPortaria(pagina, QStringLiteral("Informações de Ocorrencia de Portaria"), EditServPOCod, "EditServPOCod", bbServPO,
                                          "bbServPO", CamposOcorrencia,
                                          {{"EditServPODes", "Descrição"}, {"EditServPOVeiCod", "Veículo"}, {"EditServPOVeiDes", ""},
                                           {"EditServPOMotCod", "Motorista"}, {"EditServPOMotDes", ""}, {"EditServPOServCod", "Serviço"},
                                           {"EditServPOServDes", ""}, {"EditServPOValor", "Valor"}, {"EditServPOEmpCod", "Empresa"},
                                           {"EditServPOEmpDes", ""}});
    // Holds the code of the trip's portaria row, filled along with the trip fields. MostrarEvento
    // loads the event by it, and the entry and the undo act on it.
    EditPortariaCod = campoInformacaoPortaria(pagina, QStringLiteral("EditPortariaCod"));
    EditPortariaCod->hide();
    vp->addWidget(GroupCarregamento);
    vp->addWidget(GroupOcorrencia);
    auto *eventos = new QHBoxLayout;
    GroupSaida = grupoEventoPortaria(pagina, QStringLiteral("Saída"), "Saida", EditKmSaida, DateSaida, TimeSaida);
    GroupEntrada = grupoEventoPortaria(pagina, QStringLiteral("Entrada"), "Entrada", EditKmEntrada, DateEntrada, TimeEntrada);
    eventos->addWidget(GroupSaida);
    eventos->addWidget(GroupEntrada);
    vp->addLayout(eventos);
    PanelObs = new QWidget(pagina);
    PanelObs->setObjectName(QStringLiteral("PanelObs"));
    auto *vo = new QVBoxLayout(PanelObs);
    vo->setContentsMargins(0, 0, 0, 0);
    vo->addWidget(new QLabel(QStringLiteral("Observação"), PanelObs));
    MemoObs = new QPlainTextEdit(PanelObs);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    MemoObs->setMaximumHeight(70);
    vo->addWidget(MemoObs);
    vp->addWidget(PanelObs);
    auto *botoes = new QHBoxLayout;
    bbVoltar = botaoPortaria(pagina, "bbVoltar", "Voltar");
    bbDesfazer = botaoPortaria(pagina, "bbDesfazer", "Desfazer Portaria");
    bbExecutarEntrada = botaoPortaria(pagina, "bbExecutarEntrada", "Entrada");
    bbExecutarSaida = botaoPortaria(pagina, "bbExecutarSaida", "Saída");
    botoes->addWidget(bbVoltar);
    botoes->addStretch(1);
    for (QPushButton *b : {bbDesfazer, bbExecutarEntrada, bbExecutarSaida}) botoes->addWidget(b);
    // the exit registers the trip's gatehouse row, the entry completes it, undoing deletes it
    protegerAcao(bbExecutarSaida, TDireito::Incluir);
    protegerAcao(bbExecutarEntrada, TDireito::Alterar);
    protegerAcao(bbDesfazer, TDireito::Excluir);
    vp->addLayout(botoes);
    PageControl->addTab(pagina, QStringLiteral("Portaria"));
    v->addWidget(PageControl, 1);
    m_wizard = std::make_unique<TWizardPageControl>(PageControl);
    resize(900, 640);

    // the list buttons' own clicks (connected first, so the lookups leave them to the window)
    connect(bbCar, &QToolButton::clicked, this, [this] {
        // m_lookupCar is still null when this is connected; the lambda reads it through this at
        // click time, after the assignment below. The company is also read anew at each click, so
        // the list follows the one current at that moment.
        m_lookupCar->ParametrosAdicionais = {EmpresaAtual};
        if (m_lookupCar->Pesquisar(bbCar)) SelecionarCarregamento(EditCar->text().trimmed().toInt());
    });
    connect(bbServPO, &QToolButton::clicked, this, [this] {
        m_lookupOcorrencia->ParametrosAdicionais = {EmpresaAtual};
        if (m_lookupOcorrencia->Pesquisar(bbServPO)) SelecionarOcorrencia(EditServPOCod->text().trimmed().toInt());
    });
    // the lookups: a typed code fills the information fields; a choice from the list also
    // prepares the event
    QList<QWidget *> descricoesCar;
    // The order of this list is the order of the query's columns, with the hidden code last.
    // PreencherCarregamento builds the same list, so the two must change together.
    for (QLineEdit *e : CamposCarregamento) descricoesCar << e;
    descricoesCar << EditPortariaCod;
    m_lookupCar = VincularLookupCodigo(EditCar, bbCar, SQLDescricaoCarregamentoPortaria, SQLListaCarregamentosPortaria, descricoesCar);
    QList<QWidget *> descricoesOcorr;
    for (QLineEdit *e : CamposOcorrencia) descricoesOcorr << e;
    descricoesOcorr << EditPortariaCod;
    m_lookupOcorrencia = VincularLookupCodigo(EditServPOCod, bbServPO, SQLDescricaoOcorrenciaPortaria, SQLListaOcorrenciasPortaria, descricoesOcorr);
    // The description query takes the company as its second parameter, so it must be set here for
    // a code typed before the list button is ever used.
    m_lookupCar->ParametrosAdicionais = {EmpresaAtual};
    m_lookupOcorrencia->ParametrosAdicionais = {EmpresaAtual};

    connect(bbTVCarregamento, &QPushButton::clicked, this, [this] { bbTVCarregamentoClick(); });
    connect(bbTVServico, &QPushButton::clicked, this, [this] { bbTVServicoClick(); });
    connect(bbExecutarSaida, &QPushButton::clicked, this, [this] { bbExecutarSaidaClick(); });
    connect(bbExecutarEntrada, &QPushButton::clicked, this, [this] { bbExecutarEntradaClick(); });
    connect(bbDesfazer, &QPushButton::clicked, this, [this] { bbDesfazerClick(); });
    connect(bbVoltar, &QPushButton::clicked, this, [this] { bbVoltarClick(); });
    connect(BotaoBarra(this, QStringLiteral("tbSair")), &QToolButton::clicked, this, &QWidget::close);
    // Comes last because it touches widgets of both pages; it also hides the event groups and
    // disables the action buttons until a trip is selected.
    LimparTela();
}

TFormPortaria::~TFormPortaria()
{
    if (FormPortaria == this) FormPortaria = nullptr;
}

void TFormPortaria::LimparTela()
{
    EditCar->clear();
    EditServPOCod->clear();
    for (QLineEdit *e : CamposCarregamento) e->clear();
    for (QLineEdit *e : CamposOcorrencia) e->clear();
    EditPortariaCod->clear();
    LimparEvento();
}

// Resets the event part but leaves the trip fields and EditPortariaCod alone. The selection
// methods rely on this: they fill the trip first, call this, and then MostrarEvento still finds
// the code.
void TFormPortaria::LimparEvento()
{
    MemoObs->clear();
    EditKmSaida->clear();
    EditKmEntrada->clear();
    // The proposed date and time come from the server, not from the workstation clock. Seconds are
    // dropped to match the HH:mm display: 14:37:52 is proposed as 14:37.
    const QDateTime agora = DataHoraServidor();
    const QTime minuto(agora.time().hour(), agora.time().minute());
    for (QDateEdit *d : {DateSaida, DateEntrada}) d->setDate(agora.date());
    for (QTimeEdit *t : {TimeSaida, TimeEntrada}) t->setTime(minuto);
    for (QWidget *c : std::initializer_list<QWidget *>{EditKmSaida, DateSaida, TimeSaida, EditKmEntrada, DateEntrada, TimeEntrada})
        mostrarValorEvento(c, false);
    GroupSaida->hide();
    GroupEntrada->hide();
    PanelObs->hide();
    MemoObs->setEnabled(true);
    for (QPushButton *b : {bbExecutarEntrada, bbExecutarSaida, bbDesfazer}) b->setEnabled(false);
}

// Turns the stored row into one of three states. Without a registered exit, just the exit can be
// executed; with an exit but no entry, the entry or the undo; with both, the undo alone. It
// enables and shows but does not reset, so LimparEvento must run before it.
void TFormPortaria::MostrarEvento()
{
    // An empty box converts to 0. If the query finds no row, the exit branch below is taken.
    const int portcod = EditPortariaCod->text().trimmed().toInt();
    const auto q = AbrirConsulta(QStringLiteral("select portcod, portdes, portsaidausuparcod, portsaidahorario, portsaidakm, portsaidaobs,"
                                                " portentradausuparcod, portentradahorario, portentradakm, portentradaobs from portaria"
                                                " where portcod = :0"),
                                 portcod);
    const bool evento = !q->vazia();
    GroupSaida->show();
    PanelObs->show();
    MemoObs->setEnabled(true);
    // An event counts as having an exit when a user code above zero is stored for it. The empty
    // result is tested first, so no column is read from a missing row. The date and time proposed
    // by LimparEvento remain in the exit fields.
    if (!evento || q->inteiro(QStringLiteral("portsaidausuparcod")) <= 0) {
        bbExecutarSaida->setEnabled(true);
        return;
    }
    const QDateTime saida = q->dataHora(QStringLiteral("portsaidahorario"));
    DateSaida->setDate(saida.date());
    TimeSaida->setTime(saida.time());
    EditKmSaida->setText(q->texto(QStringLiteral("portsaidakm")));
    for (QWidget *c : std::initializer_list<QWidget *>{EditKmSaida, DateSaida, TimeSaida}) mostrarValorEvento(c, true);
    // The exit's observation stays editable while the entry is pending, and whatever the box holds
    // is what executar passes on with the entry.
    MemoObs->setPlainText(q->texto(QStringLiteral("portsaidaobs")));
    GroupEntrada->show();
    if (q->inteiro(QStringLiteral("portentradausuparcod")) > 0) {
        const QDateTime entrada = q->dataHora(QStringLiteral("portentradahorario"));
        DateEntrada->setDate(entrada.date());
        TimeEntrada->setTime(entrada.time());
        EditKmEntrada->setText(q->texto(QStringLiteral("portentradakm")));
        for (QWidget *c : std::initializer_list<QWidget *>{EditKmEntrada, DateEntrada, TimeEntrada}) mostrarValorEvento(c, true);
        // The entry's observation replaces the exit's in the shared box, which is then locked
        // because both steps are registered.
        MemoObs->setPlainText(q->texto(QStringLiteral("portentradaobs")));
        MemoObs->setEnabled(false);
        bbVoltar->setFocus();
    } else {
        bbExecutarEntrada->setEnabled(true);
    }
    // Reached once an exit exists, with or without an entry.
    bbDesfazer->setEnabled(true);
}

void TFormPortaria::escolherTipo(TTipoViagem tipo)
{
    // The type is set before anything else because the validation and executar choose their code
    // box by it. Clearing then drops the trip of an earlier visit, and the focus is set after the
    // right group has been made visible.
    m_tipo = tipo;
    LimparTela();
    m_wizard->IrParaPagina(1);
    GroupCarregamento->setVisible(tipo == TTipoViagem::Carregamento);
    GroupOcorrencia->setVisible(tipo == TTipoViagem::Servico);
    (tipo == TTipoViagem::Carregamento ? EditCar : EditServPOCod)->setFocus();
}

void TFormPortaria::bbTVCarregamentoClick() { escolherTipo(TTipoViagem::Carregamento); }
void TFormPortaria::bbTVServicoClick() { escolherTipo(TTipoViagem::Servico); }
// Goes back without a question and without clearing; the fields are emptied by escolherTipo when a
// type is chosen again.
void TFormPortaria::bbVoltarClick() { m_wizard->IrParaPagina(0); }

void TFormPortaria::PreencherCarregamento(int carcod)
{
    QList<QWidget *> campos;
    for (QLineEdit *e : CamposCarregamento) campos << e;
    campos << EditPortariaCod;
    // Clearing first means that an invalid code or an empty result leaves blank fields, not those
    // of the previous loading. SelecionarCarregamento tests for exactly that.
    for (QWidget *c : campos) static_cast<QLineEdit *>(c)->clear();
    if (carcod <= 0) return;
    const auto q = AbrirConsulta(SQLDescricaoCarregamentoPortaria, {carcod, EmpresaAtual});
    if (q->vazia()) return;
    // Stops at the shorter of the two lists, so a query with fewer columns leaves the remaining
    // fields blank. Values with date and time get a fixed format, such as 05/03/2024 08:07:00; the
    // others go through ValorTexto.
    for (int i = 0; i < campos.size() && i < q->quantidadeColunas(); ++i) {
        const QVariant v = q->valorOuVazio(i);
        static_cast<QLineEdit *>(campos[i])->setText(v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                                                                                         : ValorTexto(v));
    }
}

void TFormPortaria::SelecionarCarregamento(int carcod)
{
    // A code of zero or less leaves the box empty, which ValidarSelecao later refuses.
    EditCar->setText(carcod > 0 ? QString::number(carcod) : QString());
    PreencherCarregamento(carcod);
    // Must stand between filling and MostrarEvento: it removes the previous trip's event, and if
    // the loading is not found the groups stay hidden and the buttons disabled.
    LimparEvento();
    if (CamposCarregamento.first()->text().isEmpty()) return;   // not offered
    MostrarEvento();
}

void TFormPortaria::SelecionarOcorrencia(int portocorrcod)
{
    EditServPOCod->setText(portocorrcod > 0 ? QString::number(portocorrcod) : QString());
    QList<QWidget *> campos;
    for (QLineEdit *e : CamposOcorrencia) campos << e;
    campos << EditPortariaCod;
    // Fills the same kind of list as for a loading, with the hidden event code last, but through
    // the shared description loader. The parameters are the occurrence code and the current
    // company.
    CarregarDescricoes(SQLDescricaoOcorrenciaPortaria, QVariantList{portocorrcod, EmpresaAtual}, campos);
    LimparEvento();
    if (CamposOcorrencia.first()->text().isEmpty()) return;
    MostrarEvento();
}

bool TFormPortaria::ValidarSelecao()
{
    // Tests just the code box of the current type, since the other group is hidden; on refusal the
    // focus goes to the box to be filled.
    QLineEdit *codigo = m_tipo == TTipoViagem::Carregamento ? EditCar : EditServPOCod;
    if (!codigo->text().trimmed().isEmpty()) return true;
    MostrarMensagem(m_tipo == TTipoViagem::Carregamento ? QStringLiteral("Informe o Carregamento para o evento.")
                                                        : QStringLiteral("Informe a Ocorrencia para o evento."),
                    tmAdvertencia);
    codigo->setFocus();
    return false;
}

int TFormPortaria::codigoViagem() const
{
    return (m_tipo == TTipoViagem::Carregamento ? EditCar : EditServPOCod)->text().trimmed().toInt();
}

// Common path of exit, entry and undo. A null km skips the km checks and leaves 0, and a null date
// or time leaves DataHoraEvento untouched. False is returned when the user declines, a value is
// refused or the service throws an Excecao; in these cases the page stays as it is.
bool TFormPortaria::executar(TOperacaoPortaria operacao, QLineEdit *km, QDateEdit *data, QTimeEdit *hora, const QString &pergunta,
                             const QString &sucesso)
{
    if (MostrarMensagem(pergunta, tmConfirmacao) != mrYes) return false;
    if (!ValidarSelecao()) return false;
    bool kmValido = true;
    int valorKm = 0;
    if (km) {
        const QString texto = km->text().trimmed();
        if (texto.isEmpty()) {
            MostrarMensagem(QStringLiteral("Informe o valor de KM para o evento."), tmAdvertencia);
            km->setFocus();
            return false;
        }
        // Digits alone are not enough: 3000000000 exceeds the int range, so toInt reports failure
        // and the value is refused instead of being registered as 0.
        valorKm = texto.toInt(&kmValido);
        if (!kmValido) {
            MostrarMensagem(QStringLiteral("'%1' is not a valid integer value").arg(texto), tmAdvertencia);
            km->setFocus();
            return false;
        }
    }
    // The wait window opens after the questions and checks, so it does not overlap their messages.
    // The handler and the normal path both close it before showing a message of their own.
    MostrarAguarde(agProcessando);
    try {
        // The code means different things: for an exit it is the loading or occurrence, because
        // the portaria row is yet to be registered; for an entry or undo it is that existing row.
        const int codigo = operacao == TOperacaoPortaria::Saida ? codigoViagem() : EditPortariaCod->text().trimmed().toInt();
        TServicoPortaria servico(m_tipo, codigo, operacao);
        servico.Observacao = MemoObs->toPlainText();
        servico.Km = valorKm;
        // Rebuilding the time from hour and minute drops seconds that the HH:mm editor does not
        // show.
        if (data && hora) servico.DataHoraEvento = QDateTime(data->date(), QTime(hora->time().hour(), hora->time().minute()));
        if (operacao == TOperacaoPortaria::Saida) {
            const bool car = m_tipo == TTipoViagem::Carregamento;
            // Vehicle and driver are sent with the exit alone. They are read from the displayed
            // trip by position: 3 and 5 for a loading, 1 and 3 for an occurrence.
            servico.Veiculo = (car ? CamposCarregamento[3] : CamposOcorrencia[1])->text().trimmed().toInt();
            servico.Motorista = (car ? CamposCarregamento[5] : CamposOcorrencia[3])->text().trimmed().toInt();
        }
        servico.Executar();
    } catch (const Excecao &e) {
        // rolled back; the page keeps what was typed
        FecharAguarde();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    FecharAguarde();
    // After success the window returns to the type page and is cleared before the message, so the
    // finished trip cannot be submitted again from the page.
    m_wizard->IrParaPagina(0);
    LimparTela();
    MostrarMensagem(sucesso, tmInformacao);
    return true;
}

void TFormPortaria::bbExecutarSaidaClick()
{
    // The right is checked at the click as well as by protegerAcao on the button. Each action
    // needs its own right, and nothing is asked or read when it is missing.
    if (!exigirDireito(TDireito::Incluir)) return;
    executar(TOperacaoPortaria::Saida, EditKmSaida, DateSaida, TimeSaida, QStringLiteral("Tem certeza que deseja executar o processo de Saída? "),
             QStringLiteral("Dados cadastrados com sucesso."));
}

void TFormPortaria::bbExecutarEntradaClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    executar(TOperacaoPortaria::Entrada, EditKmEntrada, DateEntrada, TimeEntrada,
             QStringLiteral("Tem certeza que deseja executar o processo de Entrada? "), QStringLiteral("Dados cadastrados com sucesso."));
}

void TFormPortaria::bbDesfazerClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    // The undo has no km, date or time to read, hence the null editors; it still passes through
    // the confirmation and the check of the trip code.
    executar(TOperacaoPortaria::Desfazer, nullptr, nullptr, nullptr, QStringLiteral("Tem certeza que deseja desfazer o processo de Entrada/Saída?"),
             QStringLiteral("Processo de Entrada/Saída Portaria desfeito com sucesso."));
}

void TFormPortaria::keyPressEvent(QKeyEvent *evento)
{
    // Escape goes one step back: from the trip page to the type page after a confirmation, and
    // from the type page it closes the window. The return also applies when the user answers no,
    // so the key goes no further.
    if (evento->key() == Qt::Key_Escape) {
        if (PageControl->currentIndex() == 1) {
            if (MostrarMensagem(QStringLiteral("Tem certeza que deseja desistir da operação?"), tmConfirmacao) == mrYes) m_wizard->Voltar();
        } else {
            close();
        }
        return;
    }
    if (evento->key() == Qt::Key_F1) {
        AbrirTopicoAjuda(topicoAjudaJanela());
        return;
    }
    QWidget::keyPressEvent(evento);
}
