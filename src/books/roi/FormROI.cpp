/*
 * Lets the user choose a period, a purpose and an invoice filter, write the ROI file into a
 * folder, and send chosen ".txt" files from that folder by FTP. Generation runs on the window's
 * own thread: tbGerarClick checks the inputs, packs them with Parametros and calls
 * GerarArquivoROI. Sending uses one worker at a time while tbEnviarClick waits in a nested event
 * loop, so m_enviando blocks re-entry and closing, and m_cancelar carries the cancel request
 * across threads. LerRegistro fills the fields during construction; the destructor stores them
 * again once no worker is running.
 */
#include "books/roi/FormROI.h"

#include "books/roi/EnvioFTPROI.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/SelecaoArquivo.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"
#include "framework/text/FormulaSelecao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtConcurrent/QtConcurrent>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The button is owned by pai, the layout only places it, so callers keep the pointer without
// deleting it. The object name is decoded as Latin-1, so nome must stay within that set.
QToolButton *BotaoROI(const char *nome, const QString &texto, QWidget *pai, QHBoxLayout *barra)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addWidget(b);
    return b;
}

} // namespace

TFormROI::TFormROI(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormROI"));
    setWindowTitle(QStringLiteral("Gerar Arquivos ROI"));
    // Closing deletes the window, and the destructor is what stores the inputs, so a plain close
    // saves them because of this attribute.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    tbGerar = BotaoROI("tbGerar", QStringLiteral("&Gerar"), corpo(), barra);
    tbGerar->setToolTip(QStringLiteral("Gera Arquivos ROI"));
    tbEnviar = BotaoROI("tbEnviar", QStringLiteral("Enviar"), corpo(), barra);
    tbSair = BotaoROI("tbSair", QStringLiteral("&Sair"), corpo(), barra);
    barra->addStretch();
    layout->addLayout(barra);
    layout->addWidget(new QLabel(QStringLiteral("Arquivos ROI - Validador 11.0.5  - Layout conferido dia 04-04-2006"), corpo()));

    auto *grupo = new QGroupBox(QStringLiteral("Parâmetros"), corpo());
    auto *f = new QFormLayout(grupo);
    Dtinicio = new QDateEdit(grupo);
    Dtinicio->setObjectName(QStringLiteral("Dtinicio"));
    Dtinicio->setCalendarPopup(true);
    Dtfim = new QDateEdit(grupo);
    Dtfim->setObjectName(QStringLiteral("Dtfim"));
    Dtfim->setCalendarPopup(true);
    f->addRow(QStringLiteral("Data Inicial"), Dtinicio);
    f->addRow(QStringLiteral("Data Final"), Dtfim);
    ComboFinalidade = new QComboBox(grupo);
    ComboFinalidade->setObjectName(QStringLiteral("ComboFinalidade"));
    // The order of the entries matters: Parametros casts the index straight to TFinalidadeROI and
    // GravarRegistro stores it as a number. Moving or inserting an entry changes what both of them
    // mean, including indexes already stored.
    ComboFinalidade->addItems({QStringLiteral("01 - Normal                                            -   (Notas Que ainda não foram enviadas)"),
                               QStringLiteral("04 - Retificação Corretiva de Arquivo    -   (Correção de notas que já foram enviadas)"),
                               QStringLiteral("05 - Cancelamento                                -   (Cancelamento de Notas que já foram enviadas)")});
    // Filling an empty combo selects its first entry; -1 undoes that, so no purpose appears chosen
    // until LerRegistro finds a stored one.
    ComboFinalidade->setCurrentIndex(-1);
    // Sizes the combo for 40 characters instead of its longest entry, which would otherwise widen
    // the whole column.
    ComboFinalidade->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboFinalidade->setMinimumContentsLength(40);
    f->addRow(QStringLiteral("Finalidade do Arquivo"), ComboFinalidade);
    EditCodModeloNF = new QLineEdit(QStringLiteral("01"), grupo);
    EditCodModeloNF->setObjectName(QStringLiteral("EditCodModeloNF"));
    f->addRow(QStringLiteral("Cod. do Modelo da Nota Fiscal"), EditCodModeloNF);
    EditCodModeloNFDev = new QLineEdit(QStringLiteral("01"), grupo);
    EditCodModeloNFDev->setObjectName(QStringLiteral("EditCodModeloNFDev"));
    f->addRow(QStringLiteral("Cod. do Modelo da Nota Fiscal de Devolução"), EditCodModeloNFDev);
    Check75 = new QCheckBox(QStringLiteral("Gerar Tipo 75 Código de Produto ou Serviço"), grupo);
    Check75->setObjectName(QStringLiteral("Check75"));
    f->addRow(Check75);
    CheckItemTARE = new QCheckBox(QStringLiteral("Assumir Item TARE do cadastro do produto."), grupo);
    CheckItemTARE->setObjectName(QStringLiteral("CheckItemTARE"));
    f->addRow(CheckItemTARE);
    auto *colunas = new QHBoxLayout;
    auto *esquerda = new QVBoxLayout;
    colunas->addLayout(esquerda, 3);
    layout->addLayout(colunas, 1);
    esquerda->addWidget(grupo);

    auto *grupoNF = new QGroupBox(QStringLiteral("NF"), corpo());
    auto *fn = new QFormLayout(grupoNF);
    ComboCond = new QComboBox(grupoNF);
    ComboCond->setObjectName(QStringLiteral("ComboCond"));
    // The first entry becomes the current one, so "Iguais a" is the default. Parametros tests for
    // index 1, which ties "Diferentes de" to the second place.
    ComboCond->addItems({QStringLiteral("Iguais a"), QStringLiteral("Diferentes de")});
    fn->addRow(ComboCond);
    EditNum = new QLineEdit(grupoNF);
    EditNum->setObjectName(QStringLiteral("EditNum"));
    // digits, "-", ";", "?" and blanks only
    EditNum->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9;?\\- ]*")), EditNum));
    fn->addRow(QStringLiteral("Nota Fiscal:"), EditNum);
    EditSerie = new QLineEdit(grupoNF);
    EditSerie->setObjectName(QStringLiteral("EditSerie"));
    EditSerie->setMaxLength(4);
    fn->addRow(QStringLiteral("Série"), EditSerie);
    for (const QString &ajuda : {QStringLiteral("Separe com ponto-e-vírgula os números e/ou intervalos a serem impressos. Ex.: ?-4; 6; 12-20; 25-?"),
                                 QStringLiteral("Assim o sistema selecionará os menores que 4, igual a 6, entre 12 e 20 e os maiores que 25.")}) {
        auto *l = new QLabel(ajuda, grupoNF);
        l->setWordWrap(true);
        fn->addRow(l);
    }
    esquerda->addWidget(grupoNF);

    auto *grupoLocal = new QGroupBox(QStringLiteral("Local do Arquivo"), corpo());
    auto *hl = new QHBoxLayout(grupoLocal);
    EditLocal = new QLineEdit(grupoLocal);
    EditLocal->setObjectName(QStringLiteral("EditLocal"));
    // Read-only stops typing but not setText, and a text set by code still emits textChanged,
    // which is what refreshes the file list.
    EditLocal->setReadOnly(true);
    bbLocal = new QToolButton(grupoLocal);
    bbLocal->setObjectName(QStringLiteral("bbLocal"));
    bbLocal->setText(QStringLiteral("..."));
    hl->addWidget(EditLocal, 1);
    hl->addWidget(bbLocal);
    esquerda->addWidget(grupoLocal);
    esquerda->addStretch();

    auto *grupoEnviar = new QGroupBox(QStringLiteral("Enviar"), corpo());
    auto *fe = new QFormLayout(grupoEnviar);
    EditIP = new QLineEdit(grupoEnviar);
    EditIP->setObjectName(QStringLiteral("EditIP"));
    EditUsuario = new QLineEdit(grupoEnviar);
    EditUsuario->setObjectName(QStringLiteral("EditUsuario"));
    EditSenha = new QLineEdit(grupoEnviar);
    EditSenha->setObjectName(QStringLiteral("EditSenha"));
    EditSenha->setEchoMode(QLineEdit::Password);
    fe->addRow(QStringLiteral("Endereço/IP"), EditIP);
    fe->addRow(QStringLiteral("Usuário"), EditUsuario);
    fe->addRow(QStringLiteral("Senha"), EditSenha);
    FileListBox1 = new QListWidget(grupoEnviar);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fe->addRow(FileListBox1);
    Label10 = new QLabel(QStringLiteral("A receita recebe arquivos com até 2 Mb."), grupoEnviar);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label11 = new QLabel(QStringLiteral("..."), grupoEnviar);
    Label11->setObjectName(QStringLiteral("Label11"));
    btCancelar = new QPushButton(QStringLiteral("Cancelar"), grupoEnviar);
    btCancelar->setObjectName(QStringLiteral("btCancelar"));
    btCancelar->setEnabled(false);
    fe->addRow(Label10);
    fe->addRow(Label11);
    fe->addRow(btCancelar);
    Label10->setWordWrap(true);
    Label11->setWordWrap(true);
    colunas->addWidget(grupoEnviar, 2);

    // the file goes to a folder of the workstation; nothing is written to the database
    declararSemGravacao(tbGerar);
    declararSemGravacao(tbEnviar);
    connect(tbGerar, &QToolButton::clicked, this, [this] { tbGerarClick(); });
    connect(tbEnviar, &QToolButton::clicked, this, [this] { tbEnviarClick(); });
    // Only raises the flag. The worker polls it through the callback passed to
    // EnviarArquivoFTPROI, so the transfer stops when the client next asks, not at the click
    // itself.
    connect(btCancelar, &QPushButton::clicked, this, [this] { m_cancelar.store(true); });
    // the list follows the folder
    connect(EditLocal, &QLineEdit::textChanged, this, [this] { AtualizarListaArquivos(); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    connect(bbLocal, &QToolButton::clicked, this, [this] { SelecionarDiretorioEdit(EditLocal); });
    // Comes after the widgets are built and connected, because it writes into nearly all of the
    // input fields.
    LerRegistro();
    resize(900, 560);
}

TFormROI::~TFormROI()
{
    // never freed under a running send: should it happen anyway, the worker is told and awaited
    m_cancelar.store(true);
    // The worker holds a pointer to m_cancelar, so this object has to outlive it. When nothing was
    // ever sent, the default future counts as finished and the wait returns at once.
    m_envio.waitForFinished();
    try {
        // The fields are child widgets, destroyed later by the base class, so they can still be
        // read here. An exception leaving a destructor would end the program, hence the catch-all;
        // the price is that a failed save goes unreported.
        GravarRegistro();
    } catch (...) {
    }
}

void TFormROI::LerRegistro()
{
    TRegistroWindows r;
    // Today's date comes from the server's clock, not the workstation's, and serves as the start
    // date when none is stored.
    const QDate hoje = DataHoraServidor().date();
    Dtinicio->setDate(r.LerTexto(QStringLiteral("DtiROI")).isEmpty() ? hoje : r.LerData(QStringLiteral("DtiROI"), QString()).date());
    // With no stored end date the range collapses to the single day already put in Dtinicio, so
    // that field must be set first.
    Dtfim->setDate(r.LerTexto(QStringLiteral("DtfROI")).isEmpty() ? Dtinicio->date() : r.LerData(QStringLiteral("DtfROI"), QString()).date());
    if (!r.LerTexto(QStringLiteral("FinROI")).isEmpty()) {
        const int i = r.LerInteiro(QStringLiteral("FinROI"));
        // GravarRegistro stores -1 when no purpose was chosen; the range check drops it, and also
        // an index beyond the present list, leaving the combo unselected.
        if (i >= 0 && i < ComboFinalidade->count()) ComboFinalidade->setCurrentIndex(i);
    }
    if (!r.LerTexto(QStringLiteral("ModNFROI")).isEmpty()) EditCodModeloNF->setText(r.LerTexto(QStringLiteral("ModNFROI")));
    if (!r.LerTexto(QStringLiteral("ModNFdevROI")).isEmpty()) EditCodModeloNFDev->setText(r.LerTexto(QStringLiteral("ModNFdevROI")));
    Check75->setChecked(r.LerTexto(QStringLiteral("Tipo75ROI")) == QLatin1String("1"));
    CheckItemTARE->setChecked(r.LerTexto(QStringLiteral("ItemNFROI")) == QLatin1String("1"));
    EditLocal->setText(r.LerTexto(QStringLiteral("DirROI")));
    EditIP->setText(r.LerTexto(QStringLiteral("IPROI")));
    EditUsuario->setText(r.LerTexto(QStringLiteral("UsuarioROI")));
    // textChanged does not fire when the folder text stays as it was, so the list is filled here
    // whatever the stored folder.
    AtualizarListaArquivos();
}

// Writes the same keys that LerRegistro reads, so the two must change together. The invoice
// number, its condition and the series are left out and start fresh in each window.
void TFormROI::GravarRegistro()
{
    TRegistroWindows r;
    r.GravarData(QStringLiteral("DtiROI"), QDateTime(Dtinicio->date(), QTime(0, 0)));
    r.GravarData(QStringLiteral("DtfROI"), QDateTime(Dtfim->date(), QTime(0, 0)));
    r.GravarInteiro(QStringLiteral("FinROI"), ComboFinalidade->currentIndex());
    r.GravarTexto(QStringLiteral("ModNFROI"), EditCodModeloNF->text());
    r.GravarTexto(QStringLiteral("ModNFdevROI"), EditCodModeloNFDev->text());
    r.GravarTexto(QStringLiteral("Tipo75ROI"), Check75->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    r.GravarTexto(QStringLiteral("ItemNFROI"), CheckItemTARE->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    r.GravarTexto(QStringLiteral("DirROI"), EditLocal->text());
    r.GravarTexto(QStringLiteral("IPROI"), EditIP->text());
    r.GravarTexto(QStringLiteral("UsuarioROI"), EditUsuario->text());
}

void TFormROI::AtualizarListaArquivos()
{
    FileListBox1->clear();
    const QString pasta = EditLocal->text();
    // A QDir built on an empty path means the current directory, so without this return the list
    // would show files from an unrelated folder.
    if (pasta.trimmed().isEmpty()) return;
    FileListBox1->addItems(QDir(pasta).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name));
}

void TFormROI::tbEnviarClick()
{
    // The nested event loop below keeps delivering events during a send; this stops a second send
    // from starting inside the first.
    if (m_enviando) return;
    // everything the send needs, read once: the folder, the server, the user, the password and
    // the files chosen; the window stays locked until the last connection closed
    QStringList nomes;
    for (int i = 0; i < FileListBox1->count(); ++i)
        if (FileListBox1->item(i)->isSelected()) nomes << FileListBox1->item(i)->text();
    if (nomes.isEmpty()) return;
    const QDir pasta(EditLocal->text());
    TConexaoFTPROI conexao;
    // "host" or "host:port"
    conexao.host = EditIP->text().trimmed();
    // A port is split off only when there is exactly one colon and it is not the first character:
    // "host:2121" gives host "host" and port 2121. An address with several colons, as in IPv6,
    // stays whole, and so does "host:abc", since the part after the colon must be a number from 1
    // to 65535.
    if (const qsizetype i = conexao.host.lastIndexOf(u':'); i > 0 && conexao.host.count(u':') == 1) {
        bool ok = false;
        const int porta = conexao.host.mid(i + 1).toInt(&ok);
        if (ok && porta > 0 && porta < 65536) {
            conexao.porta = porta;
            conexao.host = conexao.host.left(i);
        }
    }
    conexao.usuario = EditUsuario->text();
    conexao.senha = EditSenha->text();
    conexao.exigirTLS = ExigirTLSROIInstalacao();

    // Clears a cancel left over from an earlier send; it has to happen before the first worker
    // starts, or that worker would stop at once.
    m_cancelar = false;
    m_enviando = true;
    const QList<QWidget *> travados = {tbGerar, tbEnviar, tbSair, bbLocal, EditLocal, EditIP, EditUsuario, EditSenha, FileListBox1,
                                       Dtinicio, Dtfim, ComboFinalidade, ComboCond, EditCodModeloNF, EditCodModeloNFDev, EditNum,
                                       EditSerie, Check75, CheckItemTARE};
    // Remembers just the widgets that were enabled, so that unlocking does not switch on one that
    // was already disabled for another reason.
    QList<QWidget *> liberar;
    for (QWidget *w : travados)
        if (w->isEnabled()) {
            w->setEnabled(false);
            liberar << w;
        }
    btCancelar->setEnabled(true);
    // the client's steps, said on the sending thread, shown here in their order (dropped
    // should the window be gone)
    const auto status = [this](const QString &texto) {
        // The text is captured by value because the call runs later, on the window's thread;
        // widgets must not be touched from the worker.
        QMetaObject::invokeMethod(this, [this, texto] { Label11->setText(texto); }, Qt::QueuedConnection);
    };
    std::atomic<bool> *cancelar = &m_cancelar;
    QString erro;
    for (const QString &nome : std::as_const(nomes)) {
        Label10->setText(TextoEnviandoROI(nome));
        Label11->setText(QStringLiteral("..."));
        const QString caminho = pasta.filePath(nome);
        // the transfer runs apart, so the window repaints and the cancel button answers
        QFutureWatcher<QString> vigia;
        QEventLoop laco;
        // Connected before the future is set, so the finished signal cannot be missed.
        connect(&vigia, &QFutureWatcher<QString>::finished, &laco, &QEventLoop::quit);
        // The worker gets its own copies of the connection data and the path, and never reads a
        // widget. Errors come back as text: an empty string means success.
        m_envio = QtConcurrent::run([conexao, caminho, cancelar, status]() -> QString {
            try {
                EnviarArquivoFTPROI(conexao, caminho, [cancelar] { return cancelar->load(); }, status);
                return QString();
            } catch (const Excecao &e) {
                return e.mensagem();
            } catch (const std::exception &e) {
                return QString::fromUtf8(e.what());
            }
        });
        vigia.setFuture(m_envio);
        // Skips the loop if the transfer is already over; otherwise finished ends it.
        if (!vigia.isFinished()) laco.exec();
        m_envio.waitForFinished();
        // the statuses the worker posted before it ended come first
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        erro = m_envio.result();
        // Files after the failing one are not attempted; those already sent stay sent.
        if (!erro.isEmpty()) break;
        Label11->setText(QStringLiteral("Transmissão concluída."));
    }
    btCancelar->setEnabled(false);
    // The window is unlocked before the message is shown, so every path out of the loop leaves it
    // usable.
    for (QWidget *w : std::as_const(liberar)) w->setEnabled(true);
    m_enviando = false;
    if (!erro.isEmpty()) {
        MostrarMensagem(erro, tmAdvertencia);
        return;
    }
    Label10->setText(QStringLiteral("Concluído."));
}

void TFormROI::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // Accepting the close would delete the window while tbEnviarClick is still waiting in its loop
    // and about to use its members.
    if (m_enviando) {
        acao = TAcaoFechar::caNone;   // a send is under way: the window stays until it ends ("Cancelar" ends it)
        return;
    }
    TFormBase::FormClose(sender, acao);
}

TParametrosROI TFormROI::Parametros() const
{
    TParametrosROI p;
    p.empresa = EmpresaAtual;
    p.inicio = QDateTime(Dtinicio->date(), QTime(0, 0));
    // Extends the last day to 23:59:59 so the range includes it in full.
    p.fim = QDateTime(Dtfim->date(), QTime(23, 59, 59));
    p.pasta = EditLocal->text();
    // Relies on the combo entries being in the order of the enum's values.
    p.finalidade = static_cast<TFinalidadeROI>(ComboFinalidade->currentIndex());
    p.modeloNF = EditCodModeloNF->text();
    p.modeloNFDev = EditCodModeloNFDev->text();
    p.itemTARE = CheckItemTARE->isChecked();
    p.tipo75 = Check75->isChecked();
    // Already normalized by tbGerarClick when it is not blank; a blank formula puts no condition
    // on the invoice number.
    p.formula = EditNum->text();
    p.diferentes = ComboCond->currentIndex() == 1;
    p.serie = EditSerie->text().trimmed();
    return p;
}

void TFormROI::tbGerarClick()
{
    if (Dtfim->date() < Dtinicio->date()) {
        MostrarMensagem(MensagemDatasROI(), tmAdvertencia);
        return;
    }
    if (EditLocal->text().trimmed().isEmpty() || !QFileInfo(EditLocal->text()).isDir()) {
        MostrarMensagem(QStringLiteral("Local Inexistente."), tmAdvertencia);
        return;
    }
    if (!EditNum->text().trimmed().isEmpty()) {
        // The normalized text goes back into the field, so the user sees the formula that is used
        // and Parametros picks up that same text.
        EditNum->setText(NormalizarFormula(EditNum->text()));
        QStringList itens;
        if (!ValidarFormulaSelecao(EditNum->text(), itens)) return;
    }
    MostrarAguarde(agProcessando);
    // Generation blocks this thread, so pending events are handled now to let the wait window
    // paint.
    QCoreApplication::processEvents();
    try {
        GerarArquivoROI(Parametros());
        FecharAguarde();
        // The folder text did not change, so nothing else would make the new file appear in the
        // list.
        AtualizarListaArquivos();
        MostrarMensagem(QStringLiteral("Arquivo gerado com sucesso em ") + QDir::toNativeSeparators(EditLocal->text()), tmInformacao);
    } catch (const std::exception &e) {
        // The wait window is closed on the failure path too, before the message box opens.
        FecharAguarde();
        // Excecao carries its text in mensagem(); other standard exceptions only offer what(),
        // read here as UTF-8.
        const auto *ex = dynamic_cast<const Excecao *>(&e);
        MostrarMensagem(QStringLiteral("Ocorreu erro na geração do arquivo.\r\n") + (ex ? ex->mensagem() : QString::fromUtf8(e.what())), tmAdvertencia);
    }
}
