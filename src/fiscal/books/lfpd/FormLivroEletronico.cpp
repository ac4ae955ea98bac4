/*
 * Builds the electronic book window in code and runs the generation from it. The constructor
 * creates the fields and fills them from the saved configuration, and the destructor writes them
 * back. A click on tbGerar checks the right, the dates and the folder, then gerar packs the fields
 * into a TParametrosLFPD and calls the generator on the window's own thread. While that call runs,
 * its progress lines come back through a callback into Memo1.
 */
#include "fiscal/books/lfpd/FormLivroEletronico.h"

#include "fiscal/books/lfpd/ConfiguracaoLivroEletronico.h"
#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/DestaqueCampo.h"
#include "framework/input/SelecaoArquivo.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// An input highlighted while it has the focus.
class TDestaqueFocoLivro : public QObject {
public:
    // The control is the filter's parent, so the filter lives as long as the control and needs no
    // owner elsewhere.
    explicit TDestaqueFocoLivro(QWidget *controle) : QObject(controle) { controle->installEventFilter(this); }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        auto *w = qobject_cast<QWidget *>(objeto);
        if (w && evento->type() == QEvent::FocusIn) DestacarCampo(w);
        else if (w && evento->type() == QEvent::FocusOut) RestaurarCorCampo(w);
        // Returning false lets the event go on to the control; returning true would swallow the
        // focus change.
        return false;
    }
};

// The parent widget owns the button; the layout only places it.
QToolButton *BotaoLivro(const char *nome, const QString &texto, QWidget *pai, QHBoxLayout *barra)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addWidget(b);
    return b;
}

QDateEdit *DataLivro(const char *nome, QWidget *pai)
{
    auto *d = new QDateEdit(pai);
    d->setObjectName(QString::fromLatin1(nome));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

QLineEdit *EditLivro(const char *nome, QWidget *pai)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

} // namespace

TFormLivro_Eletronico::TFormLivro_Eletronico(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormLivro_Eletronico"));
    setWindowTitle(QStringLiteral("Livro Eletrônico"));
    // Closing deletes the window, which runs the destructor and so saves the settings. The window
    // must therefore be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    definirKeyPreview(true);
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    tbGerar = BotaoLivro("tbGerar", QStringLiteral("&Gerar"), corpo(), barra);
    tbGerar->setToolTip(QStringLiteral("Gera Arquivos Sintegra"));
    tbAjuda = BotaoLivro("tbAjuda", QStringLiteral("A&juda"), corpo(), barra);
    tbSair = BotaoLivro("tbSair", QStringLiteral("&Sair"), corpo(), barra);
    tbSair->setToolTip(QStringLiteral("Retorna"));
    barra->addStretch();
    layout->addLayout(barra);

    PageControl = new QTabWidget(corpo());
    PageControl->setObjectName(QStringLiteral("PageControl"));
    layout->addWidget(PageControl, 1);
    auto *tabLivro = new QWidget(PageControl);
    tabLivro->setObjectName(QStringLiteral("TabLivro"));
    PageControl->addTab(tabLivro, QStringLiteral("Livro Eletrônico"));
    auto *vl = new QVBoxLayout(tabLivro);
    auto *painel = new QWidget(tabLivro);
    auto *f = new QFormLayout(painel);
    vl->addWidget(painel);

    Dtinicio = DataLivro("Dtinicio", painel);
    Dtfim = DataLivro("Dtfim", painel);
    auto *linhaDatas = new QHBoxLayout;
    linhaDatas->addWidget(Dtinicio);
    linhaDatas->addWidget(new QLabel(QStringLiteral("Data Final"), painel));
    linhaDatas->addWidget(Dtfim);
    linhaDatas->addStretch();
    f->addRow(QStringLiteral("Data Inicial"), linhaDatas);
    cbOpnfNat = new QComboBox(painel);
    cbOpnfNat->setObjectName(QStringLiteral("cbOpnfNat"));
    // Parametros casts the position in this list to TNaturezaLFPD, so the order of the entries has
    // to follow the enum.
    cbOpnfNat->addItems({QStringLiteral("Todas"), QStringLiteral("Entradas"), QStringLiteral("Saídas")});
    f->addRow(QStringLiteral("Entrada/Saída"), cbOpnfNat);
    EditEspecie = EditLivro("EditEspecie", painel);
    EditEspecie->setMaxLength(6);
    // textEdited is raised by typing and not by setText, so the handler doesn't call itself.
    // setText moves the cursor to the end, hence the saved position: without it, typing in the
    // middle of the text would jump.
    connect(EditEspecie, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t != t.toUpper()) {
            const int pos = EditEspecie->cursorPosition();
            EditEspecie->setText(t.toUpper());
            EditEspecie->setCursorPosition(pos);
        }
    });
    f->addRow(QStringLiteral("Espécie"), EditEspecie);
    CBTare = new QCheckBox(QStringLiteral("Gerar considerando benefício TARE"), painel);
    CBTare->setObjectName(QStringLiteral("CBTare"));
    f->addRow(CBTare);
    ComboFinalidade = new QComboBox(painel);
    ComboFinalidade->setObjectName(QStringLiteral("ComboFinalidade"));
    // The position is what gets saved and handed to the generator: 0 for the first entry, 1 for
    // the second.
    ComboFinalidade->addItems({QStringLiteral("00 - Remessa regular de arquivo"), QStringLiteral("01 - Remessa de arquivo substituto")});
    f->addRow(QStringLiteral("Finalidade do Arquivo"), ComboFinalidade);
    EditCodModeloNF = EditLivro("EditCodModeloNF", painel);
    f->addRow(QStringLiteral("Código do Modelo da Nota Fiscal"), EditCodModeloNF);
    EditCodModeloNFDev = EditLivro("EditCodModeloNFDev", painel);
    f->addRow(QStringLiteral("Código do Modelo da Nota Fiscal de Devolução"), EditCodModeloNFDev);
    EditLocal = EditLivro("EditLocal", painel);
    // The folder comes from the selection dialog or the saved configuration, never from typing.
    EditLocal->setReadOnly(true);
    bbLocal = new QToolButton(painel);
    bbLocal->setObjectName(QStringLiteral("bbLocal"));
    bbLocal->setText(QStringLiteral("..."));
    bbLocal->setToolTip(QStringLiteral("Procurar Diretório"));
    auto *linhaLocal = new QHBoxLayout;
    linhaLocal->addWidget(EditLocal, 1);
    linhaLocal->addWidget(bbLocal);
    f->addRow(QStringLiteral("Local do Arquivo"), linhaLocal);

    GroupProcessamento = new QGroupBox(QStringLiteral("Processamento"), tabLivro);
    GroupProcessamento->setObjectName(QStringLiteral("GroupProcessamento"));
    auto *vp = new QVBoxLayout(GroupProcessamento);
    Memo1 = new QPlainTextEdit(GroupProcessamento);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    vp->addWidget(Memo1);
    vl->addWidget(GroupProcessamento, 1);

    auto *tabE360 = new QWidget(PageControl);
    tabE360->setObjectName(QStringLiteral("TabE360"));
    PageControl->addTab(tabE360, QStringLiteral("REGISTRO E360: APURAÇÃO DO ICMS"));
    auto *fe = new QFormLayout(tabE360);
    Edit06 = EditLivro("Edit06", tabE360);
    fe->addRow(QStringLiteral("06- Valor total de \"Outros créditos\""), Edit06);
    Edit09 = EditLivro("Edit09", tabE360);
    fe->addRow(QStringLiteral("09- Valor total de \"Saldo credor do período anterior\""), Edit09);

    for (QWidget *w : std::initializer_list<QWidget *>{Dtinicio, Dtfim, ComboFinalidade, EditEspecie, EditCodModeloNF, EditCodModeloNFDev})
        new TDestaqueFocoLivro(w);

    // the book is a file: generating it is the window's one action
    protegerAcao(tbGerar, TDireito::Incluir);
    // Passing this as the context object drops the connection when the window is destroyed, so the
    // lambda can't run on a deleted window.
    connect(tbGerar, &QToolButton::clicked, this, [this] { tbGerarClick(); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    connect(bbLocal, &QToolButton::clicked, this, [this] { SelecionarDiretorioEdit(EditLocal); });

    const TConfiguracaoLivroEletronico c = LerConfiguracaoLivroEletronico();
    Dtinicio->setDate(c.inicio);
    Dtfim->setDate(c.fim);
    // Text set by code doesn't raise textEdited, so the capitals are made here as well.
    EditEspecie->setText(c.especie.toUpper().left(6));
    // A saved position outside the list selects nothing: with two entries, 0 and 1 are kept and 2
    // becomes -1.
    ComboFinalidade->setCurrentIndex(c.finalidade >= 0 && c.finalidade < ComboFinalidade->count() ? c.finalidade : -1);
    EditCodModeloNF->setText(c.modeloNF);
    EditCodModeloNFDev->setText(c.modeloNFDev);
    EditLocal->setText(c.pasta);
    PageControl->setCurrentIndex(0);
    resize(640, 560);
}

// The settings are saved whenever the window is destroyed, even if nothing was generated. The
// child widgets can still be read here because Qt deletes them after this body. The direction, the
// TARE box and the two E360 values aren't saved, so a new window starts with "Todas", unticked and
// empty.
TFormLivro_Eletronico::~TFormLivro_Eletronico()
{
    TConfiguracaoLivroEletronico c;
    c.inicio = Dtinicio->date();
    c.fim = Dtfim->date();
    c.especie = EditEspecie->text();
    c.finalidade = ComboFinalidade->currentIndex();
    c.modeloNF = EditCodModeloNF->text();
    c.modeloNFDev = EditCodModeloNFDev->text();
    c.pasta = EditLocal->text();
    GravarConfiguracaoLivroEletronico(c);
}

// Takes a snapshot of the fields, so later changes in the window don't reach a running generation.
// The two callbacks aren't set here; gerar adds them.
TParametrosLFPD TFormLivro_Eletronico::Parametros() const
{
    TParametrosLFPD p;
    p.empresa = EmpresaAtual;
    p.inicio = Dtinicio->date();
    p.fim = Dtfim->date();
    p.pasta = EditLocal->text();
    p.finalidade = ComboFinalidade->currentIndex();
    // An empty selection (-1) becomes 0, the position of "Todas".
    p.natureza = static_cast<TNaturezaLFPD>(qMax(0, cbOpnfNat->currentIndex()));
    p.tare = CBTare->isChecked();
    // Both E360 values are passed on as typed; nothing is parsed or checked in this window.
    p.outrosCreditos = Edit06->text();
    p.saldoCredor = Edit09->text();
    p.fornecedor = DadosFornecedorSistemaInstalacao();
    return p;
}

// The checks run in order and the first failure ends the click. Equal dates pass, which gives a
// one-day period. The folder must already exist, since it isn't created here.
void TFormLivro_Eletronico::tbGerarClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (Dtfim->date() < Dtinicio->date()) {
        MostrarMensagem(MensagemDatasLFPD(), tmAdvertencia);
        return;
    }
    if (EditLocal->text().trimmed().isEmpty() || !QFileInfo(EditLocal->text()).isDir()) {
        MostrarMensagem(MensagemLocalLFPD(), tmAdvertencia);
        return;
    }
    gerar();
}

// Works synchronously: it returns when the generator has finished or its error has been shown.
// That is why the callbacks may hold this and p can be a local.
void TFormLivro_Eletronico::gerar()
{
    TParametrosLFPD p = Parametros();
    // Only mrYes counts as consent; any other result of the dialog answers false.
    p.confirmarCFOPs = [](const QString &pergunta) { return MostrarMensagem(pergunta, tmConfirmacao) == mrYes; };
    // the memo shows each record as it is written; the window takes no input meanwhile
    p.progresso = [this](const QString &linha) {
        // A line starting with "Gerando" empties the memo first and then becomes its first line,
        // so the memo holds only what came after the latest such line.
        if (linha.startsWith(QStringLiteral("Gerando"))) Memo1->clear();
        Memo1->appendPlainText(linha);
        // The generator occupies the window's thread, so without this call the memo wouldn't
        // repaint until the end. Clicks and keys are held back in the queue, not discarded, and
        // arrive once normal event handling resumes.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // A click held back during the run must not start a second generation. The catch below handles
    // standard exceptions, so the button is enabled again after an error too.
    tbGerar->setEnabled(false);
    try {
        GerarLivroEletronico(p);
    } catch (const std::exception &e) {
        // Excecao carries its message as a QString; for other exceptions, what() is read as UTF-8.
        const auto *ex = dynamic_cast<const Excecao *>(&e);
        MostrarMensagem(ex ? ex->mensagem() : QString::fromUtf8(e.what()), tmAdvertencia);
    }
    tbGerar->setEnabled(true);
}
