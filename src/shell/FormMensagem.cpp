/*
 * Builds the three-page mail window over two datasets, one for received and one for sent messages.
 * Showing the window or changing the page reopens the dataset of that page; a grid displays it
 * through its data source, and a move to another record copies the current message into the memo
 * under the grid. Landing on an unread received message also queues a step that marks it and opens
 * the list again. A new message is gathered from the third page, checked, confirmed and sent.
 */
#include "shell/FormMensagem.h"

#include "framework/core/Aplicacao.h"
#include "framework/data/DataSet.h"
#include "framework/crud/EventosForm.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/FormsAbertos.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/grid/PintorGrade.h"
#include "framework/session/Sessao.h"
#include "shell/FormMensagemPara.h"
#include "shell/FormPrincipal.h"
#include "shell/MensagensInternas.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int TopicoAjudaMensagem = 50;

// Received messages not yet read are drawn in bold.
class TPintorMensagens : public TPintorGrade {
public:
    // The dataset is borrowed and must stay alive while the grid can paint; pai owns the painter.
    TPintorMensagens(TDataSet *ds, QObject *pai) : TPintorGrade(pai), m_ds(ds) {}
    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        // The option arrives const, so the bold font goes into a copy that the base painter then
        // uses.
        QStyleOptionViewItem o(opcao);
        // The field is looked up only while the dataset is open, as a repaint may come when it is
        // closed. Without the field the row is drawn in the normal font.
        const TCampo *lida = m_ds->ativo() ? m_ds->localizarCampo(QStringLiteral("menspara_dtreceb")) : nullptr;
        // The value is asked for by the row being painted, not taken from the current record. No
        // valid receipt date means unread.
        if (lida && !m_ds->valorNaPosicao(indice.row(), *lida).isValid()) o.font.setBold(true);
        TPintorGrade::paint(pintor, o, indice);
    }

private:
    TDataSet *m_ds;
};

// The recipients and the text of the current message of a list.
void mostrarMensagem(QPlainTextEdit *memo, TDataSet &ds, const char *destinatarios)
{
    // Clearing matters after the last message of a list is gone: its text would otherwise stay in
    // the memo with no row behind it.
    if (!ds.ativo() || ds.vazio()) {
        memo->clear();
        return;
    }
    // The recipients come first, then an empty line and the text: with "Vendas" and "Bom dia" the
    // memo holds "Para: Vendas", a blank line and "Bom dia".
    memo->setPlainText(QStringLiteral("Para: ") + ds.campo(QString::fromLatin1(destinatarios)).texto() + QStringLiteral("\n\n")
                       + ds.campo(QStringLiteral("mens_texto")).texto());
}

// Columns of a message list: the other party, subject, sending and reading times.
QList<TColunaGrade> colunasLista(const char *campo, const char *titulo)
{
    // Only the first column differs: "de" for the received list, "para" for the sent one. Both
    // queries must therefore return the other three fields under these same names.
    return {{QString::fromLatin1(campo), QString::fromLatin1(titulo), 160},
            {QStringLiteral("mens_assunto"), QStringLiteral("Assunto"), 230},
            {QStringLiteral("mens_dtlan"), QStringLiteral("Dt.Envio"), 150},
            {QStringLiteral("menspara_dtreceb"), QStringLiteral("Dt.Recebida"), 150}};
}

// The grid is read-only and selects one whole row at a time, in keeping with Excluir, which acts
// on a single current record.
QTableView *novaGrade(QWidget *pai, const char *nome)
{
    auto *g = new QTableView(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

QPlainTextEdit *novoMemo(QWidget *pai, const char *nome)
{
    auto *m = new QPlainTextEdit(pai);
    m->setObjectName(QString::fromLatin1(nome));
    m->setReadOnly(true);
    return m;
}

} // namespace

// Creates the datasets with their statements but opens neither; the first reading waits for
// FormShow. The datasets belong to the unique_ptr members, while the widgets and data sources
// belong to Qt parents.
TFormMensagem::TFormMensagem(QWidget *pai)
    : TFormBase(pai), m_recebidas(std::make_unique<TDataSet>(SqlMensagensRecebidas())),
      m_enviadas(std::make_unique<TDataSet>(SqlMensagensEnviadas()))
{
    setObjectName(QStringLiteral("FormMensagem"));
    setWindowTitle(QStringLiteral("Mensagem"));
    m_recebidas->nome = QStringLiteral("QueryRecebidas");
    m_enviadas->nome = QStringLiteral("QueryEnviadas");
    m_fonteRecebidas = new TFonteDados(m_recebidas.get(), this);
    // With automatic editing off, both grids only display; changes go through the functions called
    // by MarcarMensagemLida and Excluir.
    m_fonteRecebidas->definirAutoEdicao(false);
    m_fonteEnviadas = new TFonteDados(m_enviadas.get(), this);
    m_fonteEnviadas->definirAutoEdicao(false);

    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // received
    auto *recebidas = new QWidget;
    GradeRecebidas = novaGrade(recebidas, "GradeRecebidas");
    VincularGrade(GradeRecebidas, m_fonteRecebidas, colunasLista("de", "De"));
    // Set after the grid is bound, so this painter is the one in force whatever the binding
    // installs. The sent grid gets none and shows no bold rows.
    GradeRecebidas->setItemDelegate(new TPintorMensagens(m_recebidas.get(), GradeRecebidas));
    MemoRecebida = novoMemo(recebidas, "MemoRecebida");
    BotaoExcluir = new QPushButton(QStringLiteral("&Excluir"), recebidas);
    BotaoExcluir->setObjectName(QStringLiteral("BotaoExcluir"));
    auto *lr = new QVBoxLayout(recebidas);
    lr->addWidget(GradeRecebidas, 3);
    lr->addWidget(MemoRecebida, 2);
    auto *br = new QHBoxLayout;
    br->addStretch();
    br->addWidget(BotaoExcluir);
    lr->addLayout(br);
    PageControl1->addTab(recebidas, QStringLiteral("Recebidas"));

    // sent
    auto *enviadas = new QWidget;
    GroupBoxEnviadas = new QGroupBox(QStringLiteral("Exibindo as ultimas 20 mensagens"), enviadas);
    GroupBoxEnviadas->setObjectName(QStringLiteral("GroupBoxEnviadas"));
    GradeEnviadas = novaGrade(GroupBoxEnviadas, "GradeEnviadas");
    VincularGrade(GradeEnviadas, m_fonteEnviadas, colunasLista("para", "Para"));
    MemoEnviada = novoMemo(GroupBoxEnviadas, "MemoEnviada");
    auto *lg = new QVBoxLayout(GroupBoxEnviadas);
    lg->addWidget(GradeEnviadas, 3);
    lg->addWidget(MemoEnviada, 2);
    auto *le = new QVBoxLayout(enviadas);
    le->addWidget(GroupBoxEnviadas);
    PageControl1->addTab(enviadas, QStringLiteral("Enviadas"));

    // new message
    auto *nova = new QWidget;
    BotaoPara = new QPushButton(QStringLiteral("Para:"), nova);
    BotaoPara->setObjectName(QStringLiteral("BotaoPara"));
    MemoPara = novoMemo(nova, "MemoPara");
    MemoPara->setMaximumHeight(60);
    EditAssunto = new QLineEdit(nova);
    EditAssunto->setObjectName(QStringLiteral("EditAssunto"));
    auto *campos = new QFormLayout;
    campos->addRow(BotaoPara, MemoPara);
    campos->addRow(QStringLiteral("Assunto:"), EditAssunto);
    // EditTexto keeps the edits in screen order, and Enviar reads them in that order, so the
    // position in the list is the line number in the message. Only the first row carries the
    // label.
    for (int i = 1; i <= LinhasMensagem; ++i) {
        auto *e = new QLineEdit(nova);
        e->setObjectName(QStringLiteral("EditTexto%1").arg(i));
        EditTexto << e;
        campos->addRow(i == 1 ? QStringLiteral("Mensagem:") : QString(), e);
    }
    BotaoEnviar = new QPushButton(QStringLiteral("&Enviar"), nova);
    BotaoEnviar->setObjectName(QStringLiteral("BotaoEnviar"));
    auto *ln = new QVBoxLayout(nova);
    ln->addLayout(campos);
    auto *bn = new QHBoxLayout;
    bn->addStretch();
    bn->addWidget(BotaoEnviar);
    ln->addLayout(bn);
    ln->addStretch();
    PageControl1->addTab(nova, QStringLiteral("Nova Mensagem"));

    auto *l = new QVBoxLayout(corpo());
    l->addWidget(PageControl1);
    resize(760, 520);

    // Connected after the tabs exist: QTabWidget already emits currentChanged when its first page
    // is added, and building the window must not open a list. The page for a new message has
    // nothing to load.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int pagina) {
        ExecutarTratandoExcecao([this, pagina] {
            if (pagina == 0) AbrirRecebidas();
            else if (pagina == 1) AbrirEnviadas();
        });
    });
    connect(BotaoExcluir, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Excluir(); }); });
    connect(BotaoPara, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { EscolherDestinatarios(); }); });
    connect(BotaoEnviar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Enviar(); }); });
    // Runs after the received dataset moves, so the memo and the read mark follow the current
    // record however the move was made.
    m_recebidas->aposRolar = [this](TDataSet &) {
        mostrarRecebida();
        marcarAtualComoLida();
    };
    m_enviadas->aposRolar = [this](TDataSet &) { mostrarEnviada(); };
    RegistrarFormAberto(this);
}

TFormMensagem::~TFormMensagem()
{
    // The callbacks hold this window's pointer. They are cut before the members are destroyed, so
    // a move reported during the teardown cannot reach a window that is half gone.
    m_recebidas->aposRolar = nullptr;
    m_enviadas->aposRolar = nullptr;
    RegistrarFormFechado(this);
    // Lets AbrirFormMensagem create a new window next time, and leaves the pointer alone if it
    // names another one.
    if (FormMensagem == this) FormMensagem = nullptr;
}

// Reads the list again and tries to return to the message that was current: with message 57
// selected, 57 is looked for after the reopening. The code 0 means there was none, and the search
// is skipped.
void TFormMensagem::AbrirRecebidas()
{
    const int atual = m_recebidas->ativo() && !m_recebidas->vazio()
                          ? m_recebidas->campo(QStringLiteral("menspara_mens_cod")).inteiro()
                          : 0;
    m_recebidas->fechar();
    m_recebidas->definirParametros(ParceiroUsuarioLogado);
    m_recebidas->abrir();
    if (atual) m_recebidas->localizar(QStringLiteral("menspara_mens_cod"), atual);
    // Called outright instead of being left to aposRolar, so the memo is cleared as well when the
    // list comes back empty.
    mostrarRecebida();
    marcarAtualComoLida();
}

void TFormMensagem::AbrirEnviadas()
{
    m_enviadas->fechar();
    m_enviadas->definirParametros(ParceiroUsuarioLogado);
    m_enviadas->abrir();
    mostrarEnviada();
}

void TFormMensagem::mostrarRecebida() { mostrarMensagem(MemoRecebida, *m_recebidas, "despara"); }
void TFormMensagem::mostrarEnviada() { mostrarMensagem(MemoEnviada, *m_enviadas, "parades"); }

// Queues the marking of the current message if it has no receipt date. The queued step calls
// AbrirRecebidas, which calls this method again; the cycle stops once the current record carries a
// date.
void TFormMensagem::marcarAtualComoLida()
{
    // marked after the move that made it current is over: the list is read again then
    if (m_marcacaoPendente || !m_recebidas->ativo() || m_recebidas->vazio()) return;
    if (!m_recebidas->campo(QStringLiteral("menspara_dtreceb")).nulo()) return;
    // One step at a time: several moves before the timer fires share a single marking.
    m_marcacaoPendente = true;
    QTimer::singleShot(0, this, [this] {
        // Lowered before the work, so the AbrirRecebidas below can queue a step for the record
        // that is current by then.
        m_marcacaoPendente = false;
        ExecutarTratandoExcecao([this] {
            // Everything is tested again because the list may have changed while the step waited.
            // The mark goes to the record current now: after a quick move from 12 to 15, only 15
            // is marked.
            if (!m_recebidas->ativo() || m_recebidas->vazio() || !m_recebidas->campo(QStringLiteral("menspara_dtreceb")).nulo())
                return;
            MarcarMensagemLida(m_recebidas->campo(QStringLiteral("menspara_mens_cod")).inteiro(), ParceiroUsuarioLogado);
            AbrirRecebidas();
        });
    });
}

void TFormMensagem::Excluir()
{
    if (!m_recebidas->ativo() || m_recebidas->vazio()) return;
    // Any answer but yes, closing the question included, leaves the message in place.
    if (MostrarMensagem(QStringLiteral("Deseja realmente excluir esta mensagem?"), tmConfirmacao) != mrYes) return;
    ExcluirMensagemRecebida(m_recebidas->campo(QStringLiteral("menspara_mens_cod")).inteiro(), ParceiroUsuarioLogado);
    AbrirRecebidas();
}

void TFormMensagem::EscolherDestinatarios()
{
    // The former choice is dropped before the dialog opens, so cancelling leaves the message
    // without recipients. Names and codes are cleared together because one describes the other.
    MemoPara->clear();
    m_destinatarios.clear();
    TFormMensagemPara dialogo(this);
    if (dialogo.exec() != QDialog::Accepted) return;
    MemoPara->setPlainText(dialogo.nomes().join(QLatin1Char(';')));
    m_destinatarios = dialogo.codigos();
}

// Sends the draft on the third page. The recipients come from m_destinatarios; MemoPara only shows
// their names. Both early returns keep the draft as typed, so it can be completed and sent again.
void TFormMensagem::Enviar()
{
    TNovaMensagem m;
    m.assunto = EditAssunto->text();
    for (QLineEdit *e : EditTexto) m.linhas << e->text();
    m.destinatarios = m_destinatarios;
    const FaltaMensagem falta = ConferirNovaMensagem(m);
    if (falta != FaltaMensagem::Nenhuma) {
        if (falta == FaltaMensagem::Assunto) EditAssunto->setFocus();
        MostrarMensagem(TextoFaltaMensagem(falta), tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja realmente Enviar esta mensagem?"), tmConfirmacao) != mrYes) return;
    EnviarMensagemInterna(ParceiroUsuarioLogado, m);
    // Reached only when the sending returned without an exception; a failure leaves the fields
    // filled.
    MemoPara->clear();
    m_destinatarios.clear();
    EditAssunto->clear();
    for (QLineEdit *e : EditTexto) e->clear();
}

// currentChanged does not fire when the window is shown on the page it already had, so the visible
// list is read again here.
void TFormMensagem::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    ExecutarTratandoExcecao([this] {
        if (PageControl1->currentIndex() == 0) AbrirRecebidas();
        else if (PageControl1->currentIndex() == 1) AbrirEnviadas();
    });
}

void TFormMensagem::FormClose(QObject *sender, TAcaoFechar &acao)
{
    TFormBase::FormClose(sender, acao);
    // Messages may have been read or deleted here, so the count is taken again at once instead of
    // at the next tick. The pointer is null when there is no main window.
    if (FormPrincipal) FormPrincipal->TimerCorreioTimer();
}

void TFormMensagem::FormKeyDown(QObject *, int &tecla, Qt::KeyboardModifiers)
{
    // TratarTeclasForm receives the key by reference and may change it, so the test after the call
    // needs the value kept here. Esc and F1 are then zeroed to mark them as used up.
    const int original = tecla;
    TratarTeclasForm(nullptr, tecla, TopicoAjudaMensagem, this, PageControl1);
    if (original == Qt::Key_Escape || original == Qt::Key_F1) tecla = 0;
}

TFormMensagem *AbrirFormMensagem()
{
    if (!FormMensagem) FormMensagem = new TFormMensagem;
    FormMensagem->show();
    if (FormMensagem->isMinimized()) FormMensagem->showNormal();
    FormMensagem->raise();
    FormMensagem->activateWindow();
    // Repeated here for a window that is being reused, whose constructor does not run again.
    RegistrarFormAberto(FormMensagem);
    return FormMensagem;
}
