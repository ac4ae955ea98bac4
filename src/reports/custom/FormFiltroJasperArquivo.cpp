/*
 * Builds the window that asks for a custom report's filter values and sends them with the report
 * to the viewer. Control runs from the menu opener, which exports the definition to a working
 * folder, through MontarFiltros, which loads that file and has the builder fill Panel2, to
 * GerarClick, which reads the values back. The definition loaded in the middle step is shared
 * state: generating takes the report file from it, so ArquivoTrabalho must be set and
 * MontarFiltros run before "&Gerar" has anything to send.
 */
#include "reports/custom/FormFiltroJasperArquivo.h"

#include "framework/forms/FormsAbertos.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/RelatorioJasper.h"
#include "reports/custom/FiltrosJasper.h"
#include "reports/custom/FormCriacaoFiltrosJasper.h"
#include "reports/custom/XMLRelatorio.h"
#include "shell/DespachoRotinas.h"
#include "shell/RegistroRotinas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormFiltroJasperArquivo::TFormFiltroJasperArquivo(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormFiltroJasperArquivo"));
    // the menu's road names the window after its report; the designer's "Executar" keeps this
    setWindowTitle(QStringLiteral("Filtro Arquivo"));
    // Closing the window also deletes it, so it must be created with new and no pointer to it may
    // be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(640, 480);
    auto *v = new QVBoxLayout(corpo());
    PanelTitulo = new QLabel(QStringLiteral("Filtro Arquivo"), corpo());
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    QFont f = PanelTitulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    PanelTitulo->setFont(f);
    PanelTitulo->setAlignment(Qt::AlignCenter);
    v->addWidget(PanelTitulo);
    Panel2 = new QWidget(corpo());
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setMinimumHeight(300);
    v->addWidget(Panel2, 1);
    auto *rodape = new QHBoxLayout;
    auto *rgFormato = new QGroupBox(QStringLiteral("Formato Saída"), corpo());
    rgFormato->setObjectName(QStringLiteral("rgFormato"));
    auto *colunas = new QGridLayout(rgFormato);   // three columns, one choice each
    rbVisualizar = new QRadioButton(QStringLiteral("Visualizar"), rgFormato);
    rbPDF = new QRadioButton(QStringLiteral("PDF"), rgFormato);
    rbXLS = new QRadioButton(QStringLiteral("Excel(XLS)"), rgFormato);
    // The three buttons share one parent, so Qt keeps them mutually exclusive and checking one
    // clears the others.
    rbPDF->setChecked(true);
    colunas->addWidget(rbVisualizar, 0, 0);
    colunas->addWidget(rbPDF, 0, 1);
    colunas->addWidget(rbXLS, 0, 2);
    rodape->addWidget(rgFormato);
    rodape->addStretch();
    btGerar = new QPushButton(QStringLiteral("&Gerar"), corpo());
    btGerar->setObjectName(QStringLiteral("btGerar"));
    btSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    btSair->setObjectName(QStringLiteral("btSair"));
    rodape->addWidget(btGerar);
    rodape->addWidget(btSair);
    v->addLayout(rodape);
    declararSemGravacao(btGerar);
    // The exception is caught here because Qt does not support exceptions leaving a slot; a direct
    // call to GerarClick still lets it through to its caller.
    connect(btGerar, &QPushButton::clicked, this, [this] {
        try {
            GerarClick();
        } catch (const std::exception &e) {
            MostrarExcecao(this, e);
        }
    });
    connect(btSair, &QPushButton::clicked, this, &QWidget::close);
    // Comes last because the builder is handed Panel2, which must already exist.
    m_criador = std::make_unique<TCriadorFiltrosJasper>(this, Panel2);
}

// Defined here, where TCriadorFiltrosJasper is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
TFormFiltroJasperArquivo::~TFormFiltroJasperArquivo() = default;

void TFormFiltroJasperArquivo::DefinirTitulo(const QString &titulo)
{
    setWindowTitle(titulo);
    PanelTitulo->setText(titulo);
}

void TFormFiltroJasperArquivo::MontarFiltros()
{
    QStringList ignorados;
    // Loading comes before the old components are cleared, so a load that throws leaves Panel2 as
    // it was.
    m_definicao.CarregarArquivo(ArquivoTrabalho, &ignorados);
    m_definicao.Arquivo = ArquivoTrabalho;
    m_criador->LimparComponentes();
    m_criador->CriarFiltros(m_definicao);
    m_criador->MontarComponentes();
    // Neither warning stops the window: the filters that could be built stay usable.
    if (!ignorados.isEmpty()) MostrarMensagem(ignorados.join(u'\n'), tmAdvertencia);
    if (!m_criador->erroConexao().isEmpty())
        MostrarMensagem(QStringLiteral("As buscas deste relatório estão indisponíveis: ") + m_criador->erroConexao(), tmAdvertencia);
}

int TFormFiltroJasperArquivo::FormatoSelecionado() const
{
    if (rbPDF->isChecked()) return frPDF;
    if (rbXLS->isChecked()) return frXLS;
    // Also the answer when no button is checked.
    return frVisualizar;
}

void TFormFiltroJasperArquivo::GerarClick()
{
    TRelatorioVisualizador r(m_definicao.Jasper);
    // The values are read at each click, so changes made since the last run count, and they are
    // added in the order the builder returns them.
    for (const TFJParamValor &p : m_criador->ObterParametros()) r.AdicionarParametro(p.Nome, p.Valor);
    r.Visualizar(FormatoSelecionado());
}

namespace {

// The window and the working folder its definition was exported to, removed with it.
class TJanelaRelatorioPersonalizado : public TFormFiltroJasperArquivo {
public:
    explicit TJanelaRelatorioPersonalizado(std::unique_ptr<TPastaTrabalhoRelatorio> pasta) : m_pasta(std::move(pasta)) {}

private:
    std::unique_ptr<TPastaTrabalhoRelatorio> m_pasta;
};

} // namespace

void AbrirJanelaRelatorioPersonalizado(const QString &chave, int codigo, const QString &descricao)
{
    auto pasta = std::make_unique<TPastaTrabalhoRelatorio>();
    // The export runs before the window exists; if it throws, the local unique_ptr releases the
    // folder and nothing is left open.
    const QString arquivo = TDMXMLRelatorio::GravarArquivoXML(codigo, pasta->caminho());
    auto *janela = new TJanelaRelatorioPersonalizado(std::move(pasta));
    janela->definirChaveMenu(chave);
    janela->ArquivoTrabalho = arquivo;
    janela->DefinirTitulo(descricao);
    try {
        janela->MontarFiltros();
    } catch (...) {
        // The window was never shown, so no close will delete it; deleting it here also releases
        // the folder it owns, and the caller still gets the exception.
        delete janela;
        throw;
    }
    // Registered only once the filters are built, so a window deleted above is never in the
    // register.
    RegistrarFormAberto(janela);
    janela->show();
}

void RegistrarRelatoriosPersonalizados()
{
    DefinirAberturaRelatorioPersonalizado(&AbrirJanelaRelatorioPersonalizado);
    RegistrarRotina<TFormCriacaoFiltrosJasper>(QStringLiteral("formrel"));
}
