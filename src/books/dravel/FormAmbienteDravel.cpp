/*
 * Runs the window that writes the fiscal file, exports the accounting entries and prints the cash
 * statement. The constructor builds the tabs, connects the buttons, fills the controls from the
 * stored settings and attaches the code lookups; the destructor stores the settings again. Each
 * button handler copies its controls into a parameter object or a report and runs the work in the
 * window's own thread, with callbacks that write to the memos and move the progress bar. Both file
 * outputs go to the folder in EditLocal, which pastaExiste checks before either starts.
 */
#include "books/dravel/FormAmbienteDravel.h"

#include "books/dravel/ArquivoFiscalDravel.h"
#include "books/dravel/LancamentosDravel.h"
#include "books/lfpd/ConfiguracaoLivroEletronico.h"
#include "books/listings/ControlesLivros.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The parent owns the edit; the object name is what findChild and style sheets go by, so it should
// match the member's name.
QLineEdit *EditDravel(const char *nome, QWidget *pai, bool somenteLeitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    return e;
}

QToolButton *BotaoListaDravel(const char *nome, QWidget *pai)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("..."));
    return b;
}

// A code edit, its list button and its description in one row.
QHBoxLayout *LinhaCodigoDravel(QLineEdit *codigo, QToolButton *botao, QLineEdit *descricao)
{
    // The layout starts without a parent and is owned by the form once addRow takes it. The code
    // edit is capped at 90 pixels, so the description takes the remaining width.
    auto *l = new QHBoxLayout;
    codigo->setMaximumWidth(90);
    l->addWidget(codigo);
    l->addWidget(botao);
    l->addWidget(descricao, 1);
    return l;
}

} // namespace

// The order matters: the tabs must exist before their controls are used, and carregar needs the
// controls in place before it can fill them.
TFormAmbienteDravel::TFormAmbienteDravel(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormAmbienteDravel"));
    setWindowTitle(QStringLiteral("Ambiente Dravel"));
    // Closing deletes the window, so it must be created with new and no pointer to it may be used
    // after the close. The deletion is also what runs the destructor and stores the settings.
    setAttribute(Qt::WA_DeleteOnClose);
    definirKeyPreview(true);
    auto *layout = new QVBoxLayout(corpo());
    PanelTitulo = new QLabel(QStringLiteral("AMBIENTE DRAVEL [v22.04.25.01]"), corpo());
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    PanelTitulo->setAlignment(Qt::AlignCenter);
    PanelTitulo->setAutoFillBackground(true);
    PanelTitulo->setStyleSheet(QStringLiteral("QLabel { background-color: #404040; color: white; font-weight: bold; padding: 6px; }"));
    layout->addWidget(PanelTitulo);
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

    // the fiscal file and block E's two typed amounts, as the electronic book has them
    static_cast<TAbasLivroEletronico &>(*this) =
        CriarAbasLivroEletronico(PageControl, QStringLiteral("Modelo NF Venda"), QStringLiteral("Modelo NF Devolução"));
    // kept in the settings only: the design hides it
    formulario->setRowVisible(5, false);
    // The page is reached through EditLocal, so the tabs assigned above must already exist. The
    // check boxes become children of that page and go away with it.
    QWidget *painel = EditLocal->parentWidget();
    auto *tipos = new QHBoxLayout;
    cbVendas = new QCheckBox(QStringLiteral("Vendas"), painel);
    cbVendas->setObjectName(QStringLiteral("cbVendas"));
    cbCompras = new QCheckBox(QStringLiteral("Compras"), painel);
    cbCompras->setObjectName(QStringLiteral("cbCompras"));
    cbOutrasEntradas = new QCheckBox(QStringLiteral("Outras Entradas"), painel);
    cbOutrasEntradas->setObjectName(QStringLiteral("cbOutrasEntradas"));
    cbOutrasSaidas = new QCheckBox(QStringLiteral("Outras Saídas"), painel);
    cbOutrasSaidas->setObjectName(QStringLiteral("cbOutrasSaidas"));
    for (QCheckBox *c : {cbVendas, cbCompras, cbOutrasEntradas, cbOutrasSaidas}) {
        c->setChecked(true);
        tipos->addWidget(c);
    }
    // Sales stay ticked and cannot be changed, and gerarArquivoFiscal passes on only the other
    // three choices.
    cbVendas->setEnabled(false);
    tipos->addStretch();
    // The row is added at the end, so the rows before it keep their numbers, among them the one
    // hidden above by its index 5.
    formulario->addRow(tipos);

    // the accounting entries
    auto *tabExp = new QWidget(PageControl);
    tabExp->setObjectName(QStringLiteral("TabExportacao"));
    PageControl->addTab(tabExp, QStringLiteral("Exportação"));
    auto *ve = new QVBoxLayout(tabExp);
    auto *grupo = new QGroupBox(tabExp);
    auto *vg = new QVBoxLayout(grupo);
    rbCentroCusto = new QRadioButton(QStringLiteral("Centro de custo"), grupo);
    rbCentroCusto->setObjectName(QStringLiteral("rbCentroCusto"));
    rbCentroCusto->setChecked(true);
    vg->addWidget(rbCentroCusto);
    ve->addWidget(grupo);
    auto *fx = new QFormLayout;
    ve->addLayout(fx);
    DtExpDe = DataLivroFiscal(tabExp, "DtExpDe");
    DtExpAte = DataLivroFiscal(tabExp, "DtExpAte");
    auto *linhaExp = new QHBoxLayout;
    linhaExp->addWidget(DtExpDe);
    linhaExp->addWidget(new QLabel(QStringLiteral("Até"), tabExp));
    linhaExp->addWidget(DtExpAte);
    linhaExp->addStretch();
    fx->addRow(QStringLiteral("De"), linhaExp);
    EditEmpresa = EditDravel("EditEmpresa", tabExp);
    bbEmpresa = BotaoListaDravel("bbEmpresa", tabExp);
    EditEmpresaDes = EditDravel("EditEmpresaDes", tabExp, true);
    fx->addRow(QStringLiteral("Empresa"), LinhaCodigoDravel(EditEmpresa, bbEmpresa, EditEmpresaDes));
    EditCaixa = EditDravel("EditCaixa", tabExp);
    bbCaixa = BotaoListaDravel("bbCaixa", tabExp);
    EditCaixaDes = EditDravel("EditCaixaDes", tabExp, true);
    fx->addRow(QStringLiteral("Caixa"), LinhaCodigoDravel(EditCaixa, bbCaixa, EditCaixaDes));
    bbGerar = new QPushButton(QStringLiteral("&Gerar"), tabExp);
    bbGerar->setObjectName(QStringLiteral("bbGerar"));
    auto *linhaGerar = new QHBoxLayout;
    linhaGerar->addWidget(bbGerar);
    linhaGerar->addStretch();
    ve->addLayout(linhaGerar);
    MemoValidacao = new QPlainTextEdit(tabExp);
    MemoValidacao->setObjectName(QStringLiteral("MemoValidacao"));
    MemoValidacao->setReadOnly(true);
    ve->addWidget(MemoValidacao, 1);
    ProgressBar = new QProgressBar(tabExp);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    // Hidden until the export reports its total through inicioProgresso, which shows the bar.
    ProgressBar->setVisible(false);
    ve->addWidget(ProgressBar);

    // the cash statement
    auto *tabRel = new QWidget(PageControl);
    tabRel->setObjectName(QStringLiteral("TabRelatorios"));
    PageControl->addTab(tabRel, QStringLiteral("Relatórios"));
    auto *vr = new QVBoxLayout(tabRel);
    auto *paginas = new QTabWidget(tabRel);
    paginas->setObjectName(QStringLiteral("PageRelatorios"));
    vr->addWidget(paginas);
    auto *tabConta = new QWidget(paginas);
    tabConta->setObjectName(QStringLiteral("TabConta"));
    paginas->addTab(tabConta, QStringLiteral("Conta"));
    auto *fr = new QFormLayout(tabConta);
    DtRelDe = DataLivroFiscal(tabConta, "DtRelDe");
    DtRelAte = DataLivroFiscal(tabConta, "DtRelAte");
    auto *linhaRel = new QHBoxLayout;
    linhaRel->addWidget(DtRelDe);
    linhaRel->addWidget(new QLabel(QStringLiteral("Até"), tabConta));
    linhaRel->addWidget(DtRelAte);
    linhaRel->addStretch();
    fr->addRow(QStringLiteral("De"), linhaRel);
    auto *formato = new QGroupBox(QStringLiteral("Formato"), tabConta);
    formato->setObjectName(QStringLiteral("RadioFormato"));
    auto *vf = new QVBoxLayout(formato);
    rbVisualizacao = new QRadioButton(QStringLiteral("Visualização"), formato);
    rbVisualizacao->setObjectName(QStringLiteral("rbVisualizacao"));
    rbPDF = new QRadioButton(QStringLiteral("PDF"), formato);
    rbPDF->setObjectName(QStringLiteral("rbPDF"));
    rbXLS = new QRadioButton(QStringLiteral("Excel(XLS)"), formato);
    rbXLS->setObjectName(QStringLiteral("rbXLS"));
    // The three buttons exclude one another because they share the group box as parent; a further
    // format needs the same parent. bbImprimirClick treats neither PDF nor Excel as the on-screen
    // view.
    for (QRadioButton *r : {rbVisualizacao, rbPDF, rbXLS}) vf->addWidget(r);
    rbVisualizacao->setChecked(true);
    fr->addRow(formato);
    bbImprimir = new QPushButton(QStringLiteral("&Imprimir"), tabConta);
    bbImprimir->setObjectName(QStringLiteral("bbImprimir"));
    fr->addRow(bbImprimir);

    for (QWidget *w : std::initializer_list<QWidget *>{DtExpDe, DtExpAte}) TCompCtrl::Create(w);

    // both files are the window's output: writing them is its action; the report writes nothing
    protegerAcao(tbGerar, TDireito::Incluir);
    protegerAcao(bbGerar, TDireito::Incluir);
    declararSemGravacao(bbImprimir);
    connect(tbGerar, &QToolButton::clicked, this, [this] { tbGerarClick(); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    connect(bbGerar, &QPushButton::clicked, this, [this] { bbGerarClick(); });
    connect(bbImprimir, &QPushButton::clicked, this, [this] { bbImprimirClick(); });

    // the settings shared with the electronic fiscal book; absent texts stay empty here
    const TConfiguracaoLivroEletronico c = LerConfiguracaoLivroEletronico();
    TRegistroWindows r;
    // Today comes from DataHoraServidor and not from the workstation's QDate::currentDate; it
    // serves both the missing dates and the report's period.
    const QDate hoje = DataHoraServidor().date();
    // Each date is tested by itself against its stored text: with only the end date stored, the
    // period starts today and ends on the stored day. The emptiness test is needed because
    // c.inicio alone does not tell a stored date from a default.
    const QDate inicio = r.LerTexto(QStringLiteral("DtiSintegra")).isEmpty() ? hoje : c.inicio;
    const QDate fim = r.LerTexto(QStringLiteral("DtfSintegra")).isEmpty() ? hoje : c.fim;
    TConfiguracaoLivroEletronico lida = c;
    lida.inicio = inicio;
    lida.fim = fim;
    // Read again as raw text so that a value LerConfiguracaoLivroEletronico may put in for an
    // absent model is not shown as if it had been typed.
    lida.modeloNF = r.LerTexto(QStringLiteral("ModNFSintegra"));
    lida.modeloNFDev = r.LerTexto(QStringLiteral("ModNFdevSintegra"));
    carregar(lida);
    // The export starts with the fiscal file's period but has its own edits, so later changes to
    // one period do not reach the other. The cash statement opens on today alone.
    DtExpDe->setDate(inicio);
    DtExpAte->setDate(fim);
    DtRelDe->setDate(hoje);
    DtRelAte->setDate(hoje);

    // One provider serves both lookups and tells them apart by the edit that asks. It captures
    // this, so the lookups must not outlive the window.
    const TEventoSQLLookup provedor = [this](QWidget *sender, int tipo, QString &sql) { ObterSQLLookupAmbiente(sender, tipo, sql); };
    TCriadorLookup::Create(EditEmpresa, {EditEmpresaDes}, bbEmpresa, provedor);
    TCriadorLookup::Create(EditCaixa, {EditCaixaDes}, bbCaixa, provedor);
    PageControl->setCurrentIndex(0);
    resize(680, 600);
}

// The body runs before the base classes delete the child widgets, so configuracao can still read
// the controls. The settings are stored on closing whether or not a file was generated.
TFormAmbienteDravel::~TFormAmbienteDravel() { GravarConfiguracaoLivroEletronico(configuracao()); }

// Positions 1 and 2 stand for the same 'E' and 'S' as TParametrosDravel's natureza. The text
// begins with "and", so it can only follow an existing condition; the first position, or no
// selection, adds nothing.
QString TFormAmbienteDravel::FiltroNaturezaOperacao() const
{
    switch (cbOpnfNat->currentIndex()) {
    case 1: return QStringLiteral(" and opnfnat = 'E' ");
    case 2: return QStringLiteral(" and opnfnat = 'S' ");
    default: return QString();
    }
}

// For slDescricao the bound :0 is an exact code and the result is one description; otherwise it is
// a pattern for the description and the result is a list of code and description. Companies are
// read through emp joined to par, so a party that is no company is not found. For another sender
// sql stays as it came.
void TFormAmbienteDravel::ObterSQLLookupAmbiente(QWidget *sender, int tipo, QString &sql) const
{
    if (sender == EditEmpresa)
        sql = tipo == slDescricao ? QStringLiteral("select pardes as Descrição from emp join par on parcod = empparcod where parcod =:0 ")
                                  : QStringLiteral("select parcod as Código, pardes as Descrição from emp join par on parcod = empparcod "
                                                   "where cast(pardes as varchar(254)) like :0 order by pardes");
    else if (sender == EditCaixa)
        sql = tipo == slDescricao ? QStringLiteral("select cxdes as Descrição from cx where cxcod=:0 ")
                                  : QStringLiteral("select cxcod as Código,cxdes as Descrição from cx where cxdes like :0 order by Descrição");
}

void TFormAmbienteDravel::tbGerarClick()
{
    // The handler asks for the right itself, apart from the protection set on the button, so a
    // direct call stops here too.
    if (!exigirDireito(TDireito::Incluir)) return;
    // Equal dates pass, so a single day is a valid period.
    if (Dtfim->date() < Dtinicio->date()) {
        MostrarMensagem(QStringLiteral("A data inicial deve ser anterior ou igual a data final."), tmAdvertencia);
        return;
    }
    if (!pastaExiste()) return;
    gerarArquivoFiscal();
}

// Shows the warning itself, with the typed path in it, so the callers just return on false. The
// test is made at each click, because the folder may have gone since the settings were stored.
bool TFormAmbienteDravel::pastaExiste() const
{
    const QString pasta = EditLocal->text();
    if (!pasta.trimmed().isEmpty() && QFileInfo(pasta).isDir()) return true;
    MostrarMensagem(MensagemLocalLFPD() + QStringLiteral("\r\n\"") + pasta + u'"', tmAdvertencia);
    return false;
}

// Everything runs before this method returns: the progress callback holds a reference to the local
// primeira, so it must not be kept or called after GerarArquivoFiscalDravel ends.
void TFormAmbienteDravel::gerarArquivoFiscal()
{
    TParametrosDravel p;
    p.empresa = EmpresaAtual;
    p.inicio = Dtinicio->date();
    p.fim = Dtfim->date();
    p.pasta = EditLocal->text();
    // The position in the list is the value passed on, so reordering the combo's items would
    // change what the file states.
    p.finalidade = ComboFinalidade->currentIndex();
    // A combo without a selection gives -1, which becomes 0 and so means no filter by nature.
    p.natureza = qMax(0, cbOpnfNat->currentIndex());
    p.compras = cbCompras->isChecked();
    p.outrasEntradas = cbOutrasEntradas->isChecked();
    p.outrasSaidas = cbOutrasSaidas->isChecked();
    // Both amounts travel as typed text and are parsed by LerValorDigitadoLFPD when the
    // adjustments and E360 are built.
    p.outrosCreditos = Edit06->text();
    p.saldoCredor = Edit09->text();
    // Only an explicit yes counts as consent; another answer gives false.
    p.confirmarCFOPs = [](const QString &pergunta) { return MostrarMensagem(pergunta, tmConfirmacao) == mrYes; };
    // the memo shows each record as it is written; the window takes no input meanwhile
    // the memo is cleared by the first line of a run: a refused question leaves it as it was
    bool primeira = true;
    // Handling events lets the memo repaint during the run. Leaving user input out holds clicks
    // and keys back, so the user cannot start a second run or press tbSair from inside this one.
    p.progresso = [this, &primeira](const QString &linha) {
        if (primeira) Memo1->clear();
        primeira = false;
        Memo1->appendPlainText(linha);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    tbGerar->setEnabled(false);
    // An exception must not leave a slot and pass through Qt's event loop. Catching it here also
    // lets the code reach the line that enables the button again.
    try {
        GerarArquivoFiscalDravel(p);
    } catch (const std::exception &e) {
        // Excecao carries its text as a QString in mensagem; for other exceptions what() is read
        // as UTF-8.
        const auto *ex = dynamic_cast<const Excecao *>(&e);
        MostrarMensagem(ex ? ex->mensagem() : QString::fromUtf8(e.what()), tmAdvertencia);
    }
    tbGerar->setEnabled(true);
}

void TFormAmbienteDravel::bbGerarClick()
{
    // The checks come before the parameters and callbacks are set up, so a refusal leaves the memo
    // and the progress bar as they were.
    if (!exigirDireito(TDireito::Incluir)) return;
    // the file goes to the fiscal file's folder, which the user chose and can write to
    if (!pastaExiste()) return;
    TParametrosLancamentosDravel p;
    p.de = DtExpDe->date();
    p.ate = DtExpAte->date();
    // The company comes from this tab's edit, not from EmpresaAtual as in the fiscal file.
    p.empresa = EmpresaDigitadaDravel(EditEmpresa->text());
    p.usuario = ParceiroUsuarioLogado;
    p.todasEmpresas = EhUsuarioZorvane();
    p.pasta = EditLocal->text();
    p.validacao = [this](const QString &linha) { MemoValidacao->appendPlainText(linha); };
    // Clearing belongs to the start of the progress, so an export that stops earlier leaves the
    // previous run's lines in the memo. Validation lines have to come after this call, or they
    // would be wiped.
    p.inicioProgresso = [this](int maximo) {
        MemoValidacao->clear();
        // A maximum of 0 makes Qt show a busy indicator in place of a percentage.
        ProgressBar->setRange(0, maximo);
        ProgressBar->setValue(0);
        ProgressBar->setVisible(true);
    };
    // The argument is the number done so far, not a step: 30 of a maximum of 120 shows 25%.
    p.progresso = [this](int feitos) {
        ProgressBar->setValue(feitos);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    bbGerar->setEnabled(false);
    try {
        // The success message depends on gerado: an export that returns without a file shows
        // nothing here, and one that throws goes to the warning below.
        if (ExportarLancamentosDravel(p).gerado) MostrarMensagem(MensagemLancamentosExportados(p.pasta), tmInformacao);
    } catch (const std::exception &e) {
        const auto *ex = dynamic_cast<const Excecao *>(&e);
        MostrarMensagem(ex ? ex->mensagem() : QString::fromUtf8(e.what()), tmAdvertencia);
    }
    bbGerar->setEnabled(true);
}

void TFormAmbienteDravel::bbImprimirClick()
{
    try {
        TRelatorioVisualizador relatorio(QStringLiteral("zb_extrato_caixa_dravel"));
        // Both bounds are sent as the first instant of their day, so a period ending on the 31st
        // carries the 31st at 00:00 and the report has to treat them as whole days.
        relatorio.AdicionarParametroData(QStringLiteral("P_DTDE"), false, DtRelDe->date().startOfDay());
        relatorio.AdicionarParametroData(QStringLiteral("P_DTATE"), false, DtRelAte->date().startOfDay());
        // The statement is for the current company; the one typed on the export tab has no effect
        // here.
        relatorio.AdicionarParametroInteiro(QStringLiteral("P_EMP"), EmpresaAtual);
        // The choice falls through from PDF to Excel to the on-screen view.
        relatorio.Visualizar(rbPDF->isChecked() ? frPDF : rbXLS->isChecked() ? frXLS : frVisualizar);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}
