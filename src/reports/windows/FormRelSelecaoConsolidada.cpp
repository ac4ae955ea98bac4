/*
 * Runs a report window in which the user loads rows into a grid, marks some of them and prints the
 * codes of the marked ones. bbSelecionarClick reads m_linhas by the filters and mostrarLinhas
 * copies it to the grid. The marks live in m_linhas, and the "X" in column 0 only shows them. Grid
 * row i and list item i are the same record, so reordering one without the other would mark and
 * print the wrong rows. Parametros and bbImprimirClick read the list, not the cells.
 */
#include "reports/windows/FormRelSelecaoConsolidada.h"

#include "framework/forms/Mensagem.h"
#include "framework/grid/GridCustomizado.h"
#include "framework/output/RelatorioJasper.h"
#include "reports/windows/DefinicoesRelatoriosEstoque.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Both windows share these filters and differ in their names and report. The titles hold accented
// letters and are read as UTF-8; the class, key and report names are plain ASCII, where Latin-1
// gives the same text.
TDefinicaoJanelaRelatorio DefinicaoSelecao(const char *classe, const char *titulo, const char *cabecalho, const char *chave, const char *relatorio)
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QString::fromLatin1(classe);
    d.titulo = QString::fromUtf8(titulo);
    d.cabecalho = QString::fromUtf8(cabecalho);
    d.chave = QString::fromLatin1(chave);
    d.relatorios = {QString::fromLatin1(relatorio)};
    const QString periodo = QStringLiteral("Período");
    d.filtros = {Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()), Filtro(periodo, TTipoFiltro::Data, "P_DTDE", QStringLiteral("De")),
                 Filtro(periodo, TTipoFiltro::Data, "P_DTATE", QStringLiteral("Até")),
                 Filtro(periodo, TTipoFiltro::QualquerData, "P_DTQD", QStringLiteral("Qualquer Data"))};
    return d;
}

} // namespace

TDefinicaoJanelaRelatorio DefinicaoRelMapaSepConsolidado()
{
    return DefinicaoSelecao("TFormRelMapaSepConsolidado", "Relatório Mapa de Separação - Consolidado",
                            "RELATÓRIO MAPA DE SEPARAÇÃO CONSOLIDADO [v17.05.09.1]", "formrelmapasepconsolidado", "zb_mapa_sep_consolidado");
}

TDefinicaoJanelaRelatorio DefinicaoRelOrdProdCBConsolidado()
{
    return DefinicaoSelecao("TFormRelOrdProdCBConsolidado", "Relatório Ordem de Produção - Consolidado",
                            "RELATÓRIO ORDEM DE PRODUÇÃO - CONSOLIDADO [v17.01.18.1]", "formrelordprodcbconsolidado", "zb_ord_prod_cb_consolidado");
}

TFormRelSelecaoConsolidada::TFormRelSelecaoConsolidada(TTipoSelecao tipo, QWidget *pai)
    : TFormRelatorioParametros(tipo == TTipoSelecao::Carregamentos ? DefinicaoRelMapaSepConsolidado() : DefinicaoRelOrdProdCBConsolidado(), pai),
      m_tipo(tipo)
{
    setObjectName(Definicao().classe);
    bbSelecionar = new QPushButton(QStringLiteral("&Selecionar"), this);
    bbSelecionar->setObjectName(QStringLiteral("bbSelecionar"));
    Grade = new QTableWidget(this);
    Grade->setObjectName(QStringLiteral("DBGrid1"));
    // The first title is empty because column 0 holds the mark. mostrarLinhas fills column 3 for
    // loadings alone, so these titles and that method have to change together.
    const QStringList titulos = tipo == TTipoSelecao::Carregamentos
                                    ? QStringList{QString(), QStringLiteral("Cód.Carreg"), QStringLiteral("Data.Carreg"), QStringLiteral("Motorista")}
                                    : QStringList{QString(), QStringLiteral("Cód.OP"), QStringLiteral("Data da Ordem de Produção")};
    Grade->setColumnCount(int(titulos.size()));
    Grade->setHorizontalHeaderLabels(titulos);
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade->horizontalHeader()->setStretchLastSection(true);
    auto *linha = new QHBoxLayout;
    linha->addWidget(bbSelecionar);
    linha->addStretch(1);
    // The button row goes right below the filters and the grid below that row, so the second
    // position already counts the row inserted here. The grid's stretch of 2 against the filters'
    // 1 gives it the larger share of the spare height.
    LayoutJanela->insertLayout(LayoutJanela->indexOf(GroupBoxFiltros) + 1, linha);
    LayoutJanela->insertWidget(LayoutJanela->indexOf(GroupBoxFiltros) + 2, Grade, 2);
    connect(bbSelecionar, &QPushButton::clicked, this, [this] { bbSelecionarClick(); });
    connect(Grade, &QTableWidget::cellDoubleClicked, this, [this](int l, int) { AlternarMarca(l); });
    // Space on a row flips it as the double click does; the mark's title marks every row (or
    // unmarks them all when all are marked)
    TGridCustomizado::DaGrade(Grade)->DefinirColunaMarcacao(0, [this](int l) { AlternarMarca(l); });
}

void TFormRelSelecaoConsolidada::bbSelecionarClick()
{
    try {
        TFiltroSelecao filtro;
        // The controls are used without a null test, so these names must stay as DefinicaoSelecao
        // writes them.
        filtro.empresa = EmpresaSelecao(Controle<QLineEdit>(QStringLiteral("P_EMP"))->text());
        filtro.de = Controle<QDateEdit>(QStringLiteral("P_DTDE"))->date();
        filtro.ate = Controle<QDateEdit>(QStringLiteral("P_DTATE"))->date();
        filtro.qualquerData = Controle<QCheckBox>(QStringLiteral("P_DTQD"))->isChecked();
        // If the reading throws, nothing is assigned and the former rows keep their marks on the
        // screen.
        m_linhas = LerSelecao(m_tipo, filtro);
        mostrarLinhas();
    } catch (const std::exception &e) {
        MostrarFalha(e);
    }
}

void TFormRelSelecaoConsolidada::mostrarLinhas()
{
    Grade->setRowCount(int(m_linhas.size()));
    for (int i = 0; i < m_linhas.size(); ++i) {
        const TLinhaSelecao &l = m_linhas.at(i);
        Grade->setRowHidden(i, false);
        // The table owns the new item and deletes the one it replaces, so a second load needs no
        // clearing first.
        Grade->setItem(i, 0, new QTableWidgetItem(l.marcada ? QStringLiteral("X") : QString()));
        Grade->setItem(i, 1, new QTableWidgetItem(QString::number(l.codigo)));
        Grade->setItem(i, 2, new QTableWidgetItem(l.data.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))));
        if (m_tipo == TTipoSelecao::Carregamentos) Grade->setItem(i, 3, new QTableWidgetItem(l.motorista));
    }
}

void TFormRelSelecaoConsolidada::AlternarMarca(int linha)
{
    // A row outside the list is ignored, which covers -1 and a grid that has not been loaded yet.
    if (linha < 0 || linha >= m_linhas.size()) return;
    m_linhas[linha].marcada = !m_linhas.at(linha).marcada;
    if (QTableWidgetItem *item = Grade->item(linha, 0)) item->setText(m_linhas.at(linha).marcada ? QStringLiteral("X") : QString());
}

bool TFormRelSelecaoConsolidada::Filtrada() const
{
    for (int i = 0; i < Grade->rowCount(); ++i)
        if (Grade->isRowHidden(i)) return true;
    return false;
}

void TFormRelSelecaoConsolidada::filtrarMarcadas(bool filtrar)
{
    // With filtrar false each row is shown whatever its mark. The second bound keeps the index
    // inside m_linhas.
    for (int i = 0; i < Grade->rowCount() && i < m_linhas.size(); ++i) Grade->setRowHidden(i, filtrar && !m_linhas.at(i).marcada);
}

TParametros TFormRelSelecaoConsolidada::Parametros() const
{
    const QString codigos = CodigosMarcados(m_linhas);
    if (m_tipo == TTipoSelecao::Carregamentos) return {{QStringLiteral("P_CARCODS"), codigos}};
    const QString empresa = Controle<QLineEdit>(QStringLiteral("P_EMP"))->text().trimmed();
    // The text is trimmed first, so a company edit holding only blanks goes out as "0" just like
    // an empty one.
    return {{QStringLiteral("P_OPCOD"), codigos}, {QStringLiteral("P_EMP"), empresa.isEmpty() ? QStringLiteral("0") : empresa}};
}

// Takes the place of the base's print path, so ConferirAntesDeImprimir and ValidarFiltros are not
// called for these windows.
void TFormRelSelecaoConsolidada::bbImprimirClick()
{
    // the grid shows only the marked rows while the report is asked, and all of them again on
    // every way out
    struct Filtro {
        TFormRelSelecaoConsolidada *janela;
        // The object is declared outside the try, so this runs after the catch block as well: the
        // message and the failure are raised while the filter is still on.
        ~Filtro() { janela->filtrarMarcadas(false); }
    } filtro{this};
    filtrarMarcadas(true);
    try {
        if (CodigosMarcados(m_linhas).isEmpty()) {
            MostrarMensagem(MensagemNenhumaMarcada(m_tipo), tmInformacao);
            return;
        }
        TRelatorioVisualizador r(NomeRelatorio());
        for (const auto &[nome, valor] : Parametros()) r.AdicionarParametro(nome, valor);
        r.Visualizar(Formato());
    } catch (const std::exception &e) {
        MostrarFalha(e);
    }
}
