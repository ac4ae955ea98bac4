/*
 * Builds the filter window and, on "&Gerar", turns the chosen format and the descendant's filters
 * into the parameter text the viewer opens with. Requisicao collects the descendant's pairs,
 * TextoParametros puts the format and the user ahead of them, and tbImprimirClick sends the result
 * and shows failures as a warning. The text is built anew at each call, so it follows the filters
 * of that moment.
 */
#include "framework/output/FormBaseJasper.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/session/Sessao.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// NomeRelatorio and AdicionarParametros are pure virtual and the descendant does not exist yet
// here, so the constructor must not call them.
TFormBaseJasper::TFormBaseJasper(QWidget *pai) : TFormBase(pai)
{
    // Closing deletes the window: create it with new, and keep no pointer to it past the close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(4, 4, 4, 4);
    auto *topo = new QHBoxLayout;
    // the base's own header; a descendant that names its report sets its own
    PanelTitulo = new QLabel(QStringLiteral("BASE RELATÓRIOS JASPER"), corpo());
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    tbImprimir = new QPushButton(QStringLiteral("&Gerar"), corpo());
    tbImprimir->setObjectName(QStringLiteral("tbImprimir"));
    declararSemGravacao(tbImprimir);   // asks the report server for the report; writes nothing
    tbAjuda = new QPushButton(QStringLiteral("A&juda"), corpo());
    tbAjuda->setObjectName(QStringLiteral("tbAjuda"));
    tbSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    tbSair->setObjectName(QStringLiteral("tbSair"));
    topo->addWidget(PanelTitulo, 1);
    topo->addWidget(tbImprimir);
    topo->addWidget(tbAjuda);
    topo->addWidget(tbSair);
    layout->addLayout(topo);
    auto *saida = new QHBoxLayout;
    // The order of the items is the index into the tables of Formato and TextoParametros; a change
    // here must be made in both.
    RGFormato = new TGrupoRadio(QStringLiteral("Formato"),
                                {QStringLiteral("HTML (Visualizar)"), QStringLiteral("PDF (Acrobat)"), QStringLiteral("XLS (Excel)"), QStringLiteral("TXT(Texto)")}, 4,
                                corpo());
    RGFormato->setObjectName(QStringLiteral("RGFormato"));
    RGFormato->setCurrentIndex(1);   // PDF unless the user chooses another
    gbLayout = new QGroupBox(QStringLiteral("Layout"), corpo());
    gbLayout->setObjectName(QStringLiteral("gbLayout"));
    cbLayout = new QComboBox(gbLayout);
    cbLayout->setObjectName(QStringLiteral("cbLayout"));
    cbLayout->addItem(QStringLiteral("Padrão"));
    (new QHBoxLayout(gbLayout))->addWidget(cbLayout);
    saida->addWidget(RGFormato);
    saida->addWidget(gbLayout);
    saida->addStretch(1);
    layout->addLayout(saida);
    GrupoFiltros = new QGroupBox(QStringLiteral("Filtros"), corpo());
    GrupoFiltros->setObjectName(QStringLiteral("GrupoFiltros"));
    layout->addWidget(GrupoFiltros, 1);
    connect(tbImprimir, &QPushButton::clicked, this, [this] { tbImprimirClick(); });
    LigarBotaoAjuda(this);
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
}

int TFormBaseJasper::IndiceFormato() const
{
    // with no item chosen the first one stands
    const int i = RGFormato->currentIndex();
    // The tables hold four entries, so a higher index is held at the last one: 5 counts as 3.
    return i < 0 ? 0 : qMin(i, 3);
}

int TFormBaseJasper::Formato() const
{
    // the text format is the server's view with P_TXT
    static const int formatos[] = {frVisualizar, frPDF, frXLS, frVisualizar};
    return formatos[IndiceFormato()];
}

TRelatorioVisualizador TFormBaseJasper::Requisicao() const
{
    TRelatorioVisualizador r(NomeRelatorio());
    // An error raised by the descendant here passes through TextoParametros and is caught in
    // tbImprimirClick.
    AdicionarParametros(r);
    return r;
}

QString TFormBaseJasper::TextoParametros() const
{
    // HTML and text differ here, as "html" and "txt", while Formato answers frVisualizar for both.
    static const char *const formatos[] = {"html", "pdf", "xls", "txt"};
    QString texto = ParametroURL(QStringLiteral("formato"), QString::fromLatin1(formatos[IndiceFormato()]));
    // this route's user is the trade name of the user's party; none adds no pair
    texto += ParametroURL(QStringLiteral("P_USU"),
                          ValorTexto(SelecionarValor(QStringLiteral("select parfan from par where parcod = :0"), ParceiroUsuarioLogado)).trimmed());
    const TRelatorioVisualizador r = Requisicao();
    for (const auto &[nome, valor] : r.Parametros())
        if (nome != QLatin1String("P_USU")) texto += ParametroURL(nome, valor);
    return texto;
}

void TFormBaseJasper::tbImprimirClick()
{
    try {
        if (!AbrirVisualizadorRelatorio(NomeRelatorio(), TextoParametros()))
            throw Excecao(QStringLiteral("O visualizador de relatórios não está disponível."));
    } catch (const Excecao &e) {
        // Excecao comes first to show its own message; other errors show what() read as UTF-8.
        // Both stop here, since an exception must not escape into Qt's event loop.
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}
