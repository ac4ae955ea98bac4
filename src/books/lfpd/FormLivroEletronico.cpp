/*
 * Builds the window of the electronic book, keeps its settings between uses and runs the
 * generation. The constructor creates the controls and then loads the saved settings into them;
 * the destructor saves them back. A click on the generate button checks the right, the dates and
 * the folder, then the inputs are packed into a parameter object with two callbacks, one for the
 * CFOP question and one for progress. The generation runs on the window's own thread, and its
 * exceptions end as warnings here.
 */
#include "books/lfpd/FormLivroEletronico.h"

#include "books/lfpd/ConfiguracaoLivroEletronico.h"
#include "books/listings/ControlesLivros.h"
#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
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

TFormLivro_Eletronico::TFormLivro_Eletronico(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormLivro_Eletronico"));
    setWindowTitle(QStringLiteral("Livro Eletrônico"));
    // Closing deletes the window, which is what runs the destructor that saves the settings. The
    // window must therefore be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    definirKeyPreview(true);
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    tbGerar = BotaoLivroFiscal(corpo(), "tbGerar", QStringLiteral("&Gerar"));
    barra->addWidget(tbGerar);
    tbGerar->setToolTip(QStringLiteral("Gera Arquivos Sintegra"));
    tbAjuda = BotaoLivroFiscal(corpo(), "tbAjuda", QStringLiteral("A&juda"));
    barra->addWidget(tbAjuda);
    tbSair = BotaoLivroFiscal(corpo(), "tbSair", QStringLiteral("&Sair"));
    barra->addWidget(tbSair);
    tbSair->setToolTip(QStringLiteral("Retorna"));
    barra->addStretch();
    layout->addLayout(barra);

    PageControl = new QTabWidget(corpo());
    PageControl->setObjectName(QStringLiteral("PageControl"));
    layout->addWidget(PageControl, 1);
    // Assigns the created controls over the inherited part of this object. EditEspecie, formulario
    // and the other tab controls can be used only after this line.
    static_cast<TAbasLivroEletronico &>(*this) = CriarAbasLivroEletronico(PageControl, QStringLiteral("Código do Modelo da Nota Fiscal"),
                                                                          QStringLiteral("Código do Modelo da Nota Fiscal de Devolução"));
    // the TARE variant's box between the species and the purpose
    CBTare = new QCheckBox(QStringLiteral("Gerar considerando benefício TARE"), EditEspecie->parentWidget());
    CBTare->setObjectName(QStringLiteral("CBTare"));
    // Rows count from 0, so the box becomes the fourth row; changing the rows above it in the
    // shared tabs calls for a new index.
    formulario->insertRow(3, CBTare);

    // the book is a file: generating it is the window's one action
    protegerAcao(tbGerar, TDireito::Incluir);
    connect(tbGerar, &QToolButton::clicked, this, [this] { tbGerarClick(); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);

    carregar(LerConfiguracaoLivroEletronico());
    PageControl->setCurrentIndex(0);
    resize(640, 560);
}

// The controls can still be read here because Qt deletes child widgets later, in the QWidget
// destructor.
TFormLivro_Eletronico::~TFormLivro_Eletronico() { GravarConfiguracaoLivroEletronico(configuracao()); }

TParametrosLFPD TFormLivro_Eletronico::Parametros() const
{
    TParametrosLFPD p;
    p.empresa = EmpresaAtual;
    p.inicio = Dtinicio->date();
    p.fim = Dtfim->date();
    p.pasta = EditLocal->text();
    p.finalidade = ComboFinalidade->currentIndex();
    // A combo box with nothing selected has index -1, which qMax turns into the first nature.
    p.natureza = static_cast<TNaturezaLFPD>(qMax(0, cbOpnfNat->currentIndex()));
    p.tare = CBTare->isChecked();
    // The two amounts go as typed; GerarLivroEletronico converts them.
    p.outrosCreditos = Edit06->text();
    p.saldoCredor = Edit09->text();
    p.fornecedor = DadosFornecedorSistemaInstalacao();
    return p;
}

// The generation repeats the date and folder checks by throwing; testing them here gives the
// warning before any work starts.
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

void TFormLivro_Eletronico::gerar()
{
    TParametrosLFPD p = Parametros();
    // Answering no makes the generation return without a file and without an exception, so the
    // window shows nothing more.
    p.confirmarCFOPs = [](const QString &pergunta) { return MostrarMensagem(pergunta, tmConfirmacao) == mrYes; };
    // the memo shows each record as it is written; the window takes no input meanwhile
    p.progresso = [this](const QString &linha) {
        // The generation's opening line starts with this word, so the memo is emptied when a new
        // run really begins; a run refused earlier leaves the previous text in place.
        if (linha.startsWith(QStringLiteral("Gerando"))) Memo1->clear();
        Memo1->appendPlainText(linha);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    tbGerar->setEnabled(false);
    // Catching here keeps exceptions from leaving the slot and lets the button be enabled again
    // after a failure.
    try {
        GerarLivroEletronico(p);
    } catch (const std::exception &e) {
        const auto *ex = dynamic_cast<const Excecao *>(&e);
        MostrarMensagem(ex ? ex->mensagem() : QString::fromUtf8(e.what()), tmAdvertencia);
    }
    tbGerar->setEnabled(true);
}
