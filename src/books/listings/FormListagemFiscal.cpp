/*
 * Provides one window class for several fiscal listings. A table of definitions gives each kind
 * its menu key, object name and title, and the constructor creates the fields that kind needs. On
 * BtnGerar the window checks the period, criarListagem copies the fields into the listing object
 * of that kind, and GerarListagemFiscal sends it to a file or to a chosen printer. The kind ties
 * these steps together: a field may be read just for the kinds that create it.
 */
#include "books/listings/FormListagemFiscal.h"

#include "books/listings/ControlesLivros.h"
#include "books/listings/ListagemCFOP.h"
#include "books/listings/ListagemInventario.h"
#include "books/listings/ListagemItemREA.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/ImpressaoTexto.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// The list is built on the first call and lives until the program ends, so references to its
// entries stay valid. A new kind needs an entry here, its fields in the constructor and a case in
// criarListagem.
const QList<TDefinicaoListagemFiscal> &DefinicoesListagensFiscais()
{
    static const QList<TDefinicaoListagemFiscal> definicoes = {
        {"formlflistacfop", "TFormLFListaCFOP", "Registro de Entradas/Saídas por CFOP", TTipoListagemFiscal::CFOP},
        {"formlfregitem", "TFormLFRegItem", "Registro de Saídas por Item da Portaria e por CFOP", TTipoListagemFiscal::ItemPortaria},
        {"formlfrea", "TFormLFREA", "REA - POR ITEM E CFOP", TTipoListagemFiscal::REA},
        {"formlfreginvcredito", "TFormLFRegInvCredito", "Registro de Inventário  - credito", TTipoListagemFiscal::InventarioCredito},
        {"formlistavalorressarc", "TFormListaValorRessarc", "Listagem do valor de ressarcimento de ICMS",
         TTipoListagemFiscal::Ressarcimento},
    };
    return definicoes;
}

// With saida 1 the listing goes straight to the file port; another value opens the printer chooser
// first. Errors are not handled here but pass on to the caller.
void GerarListagemFiscal(TListagemFiscal &listagem, int saida)
{
    // Closes the waiting window when the scope ends, also when ExecutarListagem throws. The window
    // is therefore gone before the caller shows the error message.
    struct Fechar {
        ~Fechar() { FecharAguarde(); }
    };
    if (saida == 1) {
        MostrarAguarde(agProcessando);
        Fechar fechar;
        ExecutarListagem(listagem, PortaArquivo);
        return;
    }
    const QVariant escolha = SelecionarImpressora();
    // An invalid answer means no printer was chosen, so nothing is generated and no waiting window
    // has been opened yet.
    if (!escolha.isValid()) return;
    const QString impressora = escolha.toList().value(0).toString();
    // Position 3 of the answer is the number of copies; a missing or zero value becomes 1. Three
    // copies run the listing three times on the same object, so a listing has to start afresh in
    // each run.
    const int copias = qMax(1, escolha.toList().value(3).toInt());
    MostrarAguarde(agImprimindo);
    Fechar fechar;
    // the chooser's "Arquivo" port writes the desktop file once: copies apply to printers
    for (int copia = 1; copia <= (impressora == PortaArquivo ? 1 : copias); ++copia) ExecutarListagem(listagem, impressora);
}

namespace {

// Used both to create the period fields and to check them in BtnGerarClick. The two must agree,
// because the check reads Dtf, which exists for these kinds alone.
bool temPeriodoListagem(TTipoListagemFiscal t)
{
    return t == TTipoListagemFiscal::CFOP || t == TTipoListagemFiscal::ItemPortaria || t == TTipoListagemFiscal::REA;
}

} // namespace

TFormListagemFiscal::TFormListagemFiscal(const TDefinicaoListagemFiscal &definicao, QWidget *pai)
    : TFormBase(pai), m_definicao(definicao)
{
    setObjectName(QString::fromLatin1(definicao.classe));
    setWindowTitle(QString::fromUtf8(definicao.titulo));
    definirKeyPreview(true);
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QToolBar(corpo());
    barra->setObjectName(QStringLiteral("ToolBar1"));
    BtnGerar = BotaoLivroFiscal(barra, "BtnGerar", QStringLiteral("&Gerar"), barra);
    barra->addSeparator();
    BtnSair = BotaoLivroFiscal(barra, "BtnSair", QStringLiteral("&Sair"), barra);
    layout->addWidget(barra);

    auto *campos = new QGridLayout;
    int linha = 0;
    const TTipoListagemFiscal t = definicao.tipo;
    if (temPeriodoListagem(t)) {
        campos->addWidget(new QLabel(QStringLiteral("Período:"), corpo()), linha, 0);
        Dti = DataLivroFiscal(corpo(), "Dti");
        Dtf = DataLivroFiscal(corpo(), "Dtf");
        auto *periodo = new QHBoxLayout;
        periodo->addWidget(Dti);
        periodo->addWidget(new QLabel(QStringLiteral("a"), corpo()));
        periodo->addWidget(Dtf);
        periodo->addStretch();
        campos->addLayout(periodo, linha++, 1);
        Dti->setDate(DataHoraServidor().date());
        Dtf->setDate(Dti->date());
    } else if (t == TTipoListagemFiscal::InventarioCredito) {
        campos->addWidget(new QLabel(QStringLiteral("Estoque de:"), corpo()), linha, 0);
        Dti = DataLivroFiscal(corpo(), "Dti");
        campos->addWidget(Dti, linha++, 1);
    }
    if (t != TTipoListagemFiscal::Ressarcimento && t != TTipoListagemFiscal::InventarioCredito) {
        campos->addWidget(new QLabel(QStringLiteral("Espécie:"), corpo()), linha, 0);
        // REA starts with "NF" as its species; the other kinds start empty.
        EditEspecie = new QLineEdit(t == TTipoListagemFiscal::REA ? QStringLiteral("NF") : QString(), corpo());
        EditEspecie->setObjectName(QStringLiteral("EditEspecie"));
        EditEspecie->setMaxLength(6);
        // Turns typing into capitals. setText moves the cursor to the end, so its position is put
        // back: an "x" typed after the N of "NF" gives "NXF" with the cursor still after the X.
        // textEdited fires for user edits and not for setText, so the slot does not call itself.
        connect(EditEspecie, &QLineEdit::textEdited, EditEspecie, [this](const QString &texto) {
            const int pos = EditEspecie->cursorPosition();
            EditEspecie->setText(texto.toUpper());
            EditEspecie->setCursorPosition(pos);
        });
        campos->addWidget(EditEspecie, linha++, 1);
    }
    if (t != TTipoListagemFiscal::Ressarcimento) {
        campos->addWidget(new QLabel(QStringLiteral("Página:"), corpo()), linha, 0);
        EditPagina = new QLineEdit(corpo());
        EditPagina->setObjectName(QStringLiteral("EditPagina"));
        EditPagina->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), EditPagina));
        campos->addWidget(EditPagina, linha++, 1);
        CheckTotal = new QCheckBox(QStringLiteral("Listar somente o total"), corpo());
        CheckTotal->setObjectName(QStringLiteral("CheckTotal"));
        campos->addWidget(CheckTotal, linha++, 1);
    }
    if (t == TTipoListagemFiscal::CFOP) {
        RGNatureza = new QGroupBox(QStringLiteral("Natureza"), corpo());
        RGNatureza->setObjectName(QStringLiteral("RGNatureza"));
        auto *n = new QHBoxLayout(RGNatureza);
        RadioEntrada = new QRadioButton(QStringLiteral("Entrada"), RGNatureza);
        RadioSaida = new QRadioButton(QStringLiteral("Saída"), RGNatureza);
        RadioEntrada->setChecked(true);
        n->addWidget(RadioEntrada);
        n->addWidget(RadioSaida);
        campos->addWidget(RGNatureza, linha++, 1);
    }
    if (t == TTipoListagemFiscal::Ressarcimento) {
        CheckTodos = new QCheckBox(QStringLiteral("Incluindo os que não possuem ressarcimento"), corpo());
        CheckTodos->setObjectName(QStringLiteral("CheckTodos"));
        campos->addWidget(CheckTodos, linha++, 1);
    }
    RadioGroup1 = new QGroupBox(QStringLiteral("Saída"), corpo());
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto *s = new QHBoxLayout(RadioGroup1);
    RadioImpressora = new QRadioButton(QStringLiteral("Impressora"), RadioGroup1);
    RadioArquivo = new QRadioButton(QStringLiteral("Arquivo"), RadioGroup1);
    RadioImpressora->setChecked(true);
    s->addWidget(RadioImpressora);
    s->addWidget(RadioArquivo);
    campos->addWidget(RadioGroup1, linha++, 1);
    layout->addLayout(campos);
    layout->addStretch();

    declararSemGravacao(BtnGerar);   // listings only read
    connect(BtnGerar, &QToolButton::clicked, this, &TFormListagemFiscal::BtnGerarClick);
    connect(BtnSair, &QToolButton::clicked, this, &QWidget::close);
}

TFormListagemFiscal::~TFormListagemFiscal() = default;

// The period of the other kinds is set once in the constructor, so showing the window again keeps
// what the user typed there.
void TFormListagemFiscal::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    // the stock date is today's each time the window is shown
    if (m_definicao.tipo == TTipoListagemFiscal::InventarioCredito) Dti->setDate(DataHoraServidor().date());
}

int TFormListagemFiscal::primeiraPagina() const
{
    bool ok = false;
    // Without a page field, ok stays false and the result is 1. The same happens with an empty
    // text, a number too large for int, or a comma, which the validator lets through but toInt
    // rejects: "12" gives 12, while "0" and "3,4" give 1.
    const int n = EditPagina ? EditPagina->text().trimmed().toInt(&ok) : 1;
    return ok && n > 0 ? n : 1;
}

// Returns a new listing owned by the caller, holding copies of the field values. Each case may
// read just the widgets the constructor made for that kind. The switch has no default and l is
// used right after it, so a kind without a case would end in a null pointer.
std::unique_ptr<TListagemFiscal> TFormListagemFiscal::criarListagem() const
{
    std::unique_ptr<TListagemFiscal> l;
    switch (m_definicao.tipo) {
    case TTipoListagemFiscal::CFOP: {
        auto c = std::make_unique<TListagemCFOP>();
        c->inicio = Dti->date();
        c->fim = Dtf->date();
        c->especie = EditEspecie->text();
        c->natureza = RadioSaida->isChecked() ? u'S' : u'E';
        l = std::move(c);
        break;
    }
    case TTipoListagemFiscal::ItemPortaria: {
        auto c = std::make_unique<TListagemItemPortaria>();
        c->inicio = Dti->date();
        c->fim = Dtf->date();
        c->especie = EditEspecie->text();
        l = std::move(c);
        break;
    }
    case TTipoListagemFiscal::REA: {
        auto c = std::make_unique<TListagemREA>();
        c->inicio = Dti->date();
        c->fim = Dtf->date();
        c->especie = EditEspecie->text();
        l = std::move(c);
        break;
    }
    case TTipoListagemFiscal::InventarioCredito: {
        auto c = std::make_unique<TListagemInventarioCredito>();
        c->data = Dti->date();
        c->somenteTotal = CheckTotal->isChecked();
        l = std::move(c);
        break;
    }
    case TTipoListagemFiscal::Ressarcimento: {
        auto c = std::make_unique<TListagemRessarcimento>();
        c->todos = CheckTodos->isChecked();
        l = std::move(c);
        break;
    }
    }
    // The reimbursement listing has no page field, so it starts at page 1.
    l->primeiraPagina = m_definicao.tipo == TTipoListagemFiscal::Ressarcimento ? 1 : primeiraPagina();
    return l;
}

void TFormListagemFiscal::BtnGerarClick()
{
    // The kind is tested first, so Dtf is not touched where it was not created. Equal dates pass,
    // which makes a one-day period valid.
    if (temPeriodoListagem(m_definicao.tipo) && Dtf->date() < Dti->date()) {
        MostrarMensagem(QStringLiteral("A data de início está posterior a data de fim do período."), tmAdvertencia);
        Dti->setFocus();
        return;
    }
    // Catches errors from reading the fields as well as from generating; the listing object is
    // released either way and the window stays open for another try.
    try {
        std::unique_ptr<TListagemFiscal> listagem = criarListagem();
        GerarListagemFiscal(*listagem, RadioArquivo->isChecked() ? 1 : 0);
    } catch (const std::exception &e) {
        MostrarExcecao(this, e);
    }
}
