/*
 * Provides a list page that a register can add as a tab: filters on top, a grid, a row count, and
 * export and print. What varies comes in the TDefinicaoPaginaRelacao: title, export name, columns
 * and a function that turns the two filter values into a query. Selecionar runs that query into
 * QRelacao, and the grid, the export and the printed document all read this same dataset. Changing
 * a filter therefore has no effect on them until Selecionar runs again.
 */
#include "registers/parties/people/PaginaRelacaoPapel.h"

#include "framework/crud/TratamentoGravacao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/input/CompCtrl.h"
#include "framework/output/FonteDataSet.h"
#include "framework/output/FormExportaArq.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "registers/parties/party/ImpressaoRelacao.h"
#include "registers/parties/people/RelacaoMotoristas.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

// The definition is taken by value and moved into m_definicao, so the body must read the member
// and not the emptied parameter.
TPaginaRelacaoPapel::TPaginaRelacaoPapel(TDefinicaoPaginaRelacao definicao, QWidget *pai) : QWidget(pai), m_definicao(std::move(definicao))
{
    setObjectName(QStringLiteral("TabRelacao"));
    auto *v = new QVBoxLayout(this);
    auto *filtros = new QHBoxLayout;
    ComboSituacaoRelacao = new QComboBox(this);
    ComboSituacaoRelacao->setObjectName(QStringLiteral("ComboSituacaoRelacao"));
    // The position is the value handed to the query function: 0, 1 and 2. Reordering these entries
    // changes what each one selects.
    ComboSituacaoRelacao->addItems({QStringLiteral("Todos "), QStringLiteral("Ativo"), QStringLiteral("Inativo")});
    ComboSituacaoRelacao->setProperty("manterAoLimpar", true);
    EditCategoriaRelacao = new QLineEdit(this);
    EditCategoriaRelacao->setObjectName(QStringLiteral("EditCategoriaRelacao"));
    EditCategoriaRelacao->setMaximumWidth(80);
    EditCategoriaRelacao->setProperty("manterAoLimpar", true);
    TCompCtrl::Create(EditCategoriaRelacao)->SomenteNumeros();
    bbCategoriaRelacao = new QToolButton(this);
    bbCategoriaRelacao->setObjectName(QStringLiteral("bbCategoriaRelacao"));
    bbCategoriaRelacao->setText(QStringLiteral("..."));
    EditCategoriaRelacaoDes = new QLineEdit(this);
    EditCategoriaRelacaoDes->setObjectName(QStringLiteral("EditCategoriaRelacaoDes"));
    EditCategoriaRelacaoDes->setReadOnly(true);
    // The description is filled by the lookup, so the Tab key skips it.
    EditCategoriaRelacaoDes->setFocusPolicy(Qt::NoFocus);
    EditCategoriaRelacaoDes->setProperty("manterAoLimpar", true);
    VincularLookupCodigo(EditCategoriaRelacao, bbCategoriaRelacao, QStringLiteral("select crdes from cr where crcod=:0"),
                         QStringLiteral("select crcod,crdes from cr where crdes like :0 order by crdes"), {EditCategoriaRelacaoDes});
    btSelecionar = new QPushButton(QStringLiteral("Selecionar"), this);
    btSelecionar->setObjectName(QStringLiteral("btSelecionar"));
    btExportar = new QPushButton(QStringLiteral("Exportar"), this);
    btExportar->setObjectName(QStringLiteral("btExportar"));
    btImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    btImprimir->setObjectName(QStringLiteral("btImprimir"));
    filtros->addWidget(new QLabel(QStringLiteral("Situação"), this));
    filtros->addWidget(ComboSituacaoRelacao);
    filtros->addWidget(new QLabel(QStringLiteral("Categoria"), this));
    filtros->addWidget(EditCategoriaRelacao);
    filtros->addWidget(bbCategoriaRelacao);
    filtros->addWidget(EditCategoriaRelacaoDes, 1);
    filtros->addWidget(btSelecionar);
    filtros->addWidget(btExportar);
    filtros->addWidget(btImprimir);
    v->addLayout(filtros);
    GridRelacao = new QTableView(this);
    GridRelacao->setObjectName(QStringLiteral("GridRelacao"));
    v->addWidget(GridRelacao, 1);
    LabelQtde = new QLabel(this);
    LabelQtde->setObjectName(QStringLiteral("LabelQtde"));
    v->addWidget(LabelQtde);

    QRelacao.nome = QStringLiteral("QueryRelacao");
    // The columns are declared before the grid is bound and before a query runs, with the labels
    // taken from the definition.
    for (const auto &[campo, rotulo] : m_definicao.colunas) QRelacao.definirCampo(campo).definirRotulo(rotulo);
    VincularGrade(GridRelacao, &DsRelacao);

    // The three buttons run their action inside ExecutarGravacao, while code that calls the public
    // methods directly does without that wrapper.
    connect(btSelecionar, &QPushButton::clicked, this, [this] { ExecutarGravacao([this] { Selecionar(); }); });
    connect(btExportar, &QPushButton::clicked, this, [this] { ExecutarGravacao([this] { Exportar(); }); });
    connect(btImprimir, &QPushButton::clicked, this, [this] { ExecutarGravacao([this] { Imprimir(); }); });
}

// The body runs before the members are destroyed, so the dataset is closed while DsRelacao and the
// grid still exist.
TPaginaRelacaoPapel::~TPaginaRelacaoPapel() { QRelacao.fechar(); }

void TPaginaRelacaoPapel::Selecionar()
{
    AbrirConsultaRelacao(QRelacao, m_definicao.consulta(std::max(0, ComboSituacaoRelacao->currentIndex()),
                                                        EditCategoriaRelacao->text().trimmed().toInt()));
    // Counted after the query has opened, so the label matches the rows in the grid.
    LabelQtde->setText(QStringLiteral("Qtde Total: %1").arg(QRelacao.quantidadeRegistros()));
}

void TPaginaRelacaoPapel::Exportar()
{
    // Opens the list on first use. If it is already open, the rows on screen are exported even
    // when the filters have been edited since.
    if (!QRelacao.ativo()) Selecionar();
    TFonteDataSet fonte(QRelacao);
    ExportarDados(fonte, NomeBaseExportacao(m_definicao.nomeExportacao));
}

// The caller owns the returned document and must delete it, as Imprimir does through its
// unique_ptr.
QTextDocument *TPaginaRelacaoPapel::DocumentoImpressao()
{
    // The municipality is that of the current company, found through its own party row, and goes
    // into the date line of the page.
    const QString municipio =
        ValorTexto(SelecionarValor(QStringLiteral("select mundes from par join mun on parcod=:0 and parmuncod=muncod"), EmpresaAtual));
    return DocumentoRelacao(m_definicao.titulo, {TextoDataRelacao(municipio, DataHoraServidor().date())}, QRelacao,
                            QStringLiteral("Qtde Total: %1").arg(QRelacao.quantidadeRegistros()));
}

void TPaginaRelacaoPapel::Imprimir()
{
    // The unique_ptr keeps the document alive during the preview and deletes it when the method
    // ends.
    std::unique_ptr<QTextDocument> documento(DocumentoImpressao());
    // With no document there is nothing to preview, and the user has already been warned.
    if (!documento) return;
    VisualizarDocumento(documento.get(), m_definicao.titulo, this);
}
