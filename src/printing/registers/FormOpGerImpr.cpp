/*
 * Builds the window that edits a print operation together with its layouts. The operation goes
 * through the CRUD panel and the data module, while the layouts are written directly by the
 * LayoutsOperacao functions when a button is pressed. Each change of record reported by the data
 * module reloads the grid, and so does a successful inclusion or a confirmed deletion. The grid
 * and the list of layout codes are filled together, since a deletion finds its code by row number.
 */
#include "printing/registers/FormOpGerImpr.h"

#include "framework/crud/PainelCadastro.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "printing/registers/LayoutsOperacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

TFormOpGerImpr::TFormOpGerImpr(QWidget *pai) : TFormCRUDModulo(QStringLiteral("formopgerimpr"), pai)
{
    setObjectName(QStringLiteral("FormOpGerImpr"));
    setWindowTitle(QStringLiteral("Manutenção de Layout de Impressões"));
    definirTitulo(QStringLiteral("LAYOUT DE IMPRESSÕES"));

    DBEditDes = Painel->adicionarCampo(QStringLiteral("DBEditDes"), QStringLiteral("Descrição"), QStringLiteral("opgerimprdescricao"), 120);
    DBEditSigla = Painel->adicionarCampo(QStringLiteral("DBEditSigla"), QStringLiteral("Sigla"), QStringLiteral("opgerimprsigla"), 120);
    // Only the description asks for capitals without accents; the key gets the plain control,
    // because a change of case would make it a different key.
    TCompCtrl::Create(DBEditDes)->MaiusculasSemAcento();
    TCompCtrl::Create(DBEditSigla);

    auto *grupo = new QGroupBox(QStringLiteral("Layouts"), Painel);
    grupo->setObjectName(QStringLiteral("GroupLayouts"));
    auto *lg = new QGridLayout(grupo);
    GridLayouts = new QTableWidget(0, 4, grupo);
    GridLayouts->setObjectName(QStringLiteral("GridLayouts"));
    GridLayouts->setHorizontalHeaderLabels({QStringLiteral("Relatório"), QStringLiteral("Tipo"), QStringLiteral("Padrão"), QStringLiteral("Arquivo")});
    GridLayouts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridLayouts->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridLayouts->setSelectionMode(QAbstractItemView::SingleSelection);
    GridLayouts->verticalHeader()->hide();
    GridLayouts->horizontalHeader()->setStretchLastSection(true);
    lg->addWidget(GridLayouts, 0, 0, 1, 4);
    EditDescricao = new QLineEdit(grupo);
    EditDescricao->setObjectName(QStringLiteral("EditDescricao"));
    EditDescricao->setMaxLength(120);
    ComboTipo = new QComboBox(grupo);
    ComboTipo->setObjectName(QStringLiteral("ComboTipo"));
    // The second argument is the item data, which the inclusion reads through currentData.
    // IncluirLayoutOperacao accepts only "J" and "M", so the labels can change but these codes
    // cannot.
    ComboTipo->addItem(QStringLiteral("Jato"), QStringLiteral("J"));
    ComboTipo->addItem(QStringLiteral("Matricial"), QStringLiteral("M"));
    CheckPadrao = new QCheckBox(QStringLiteral("Padrão"), grupo);
    CheckPadrao->setObjectName(QStringLiteral("CheckPadrao"));
    EditArquivo = new QLineEdit(grupo);
    EditArquivo->setObjectName(QStringLiteral("EditArquivo"));
    EditArquivo->setMaxLength(120);
    bbIncluirLayout = new QPushButton(QStringLiteral("Incluir Layout"), grupo);
    bbIncluirLayout->setObjectName(QStringLiteral("bbIncluirLayout"));
    bbExcluirLayout = new QPushButton(QStringLiteral("Excluir Layout"), grupo);
    bbExcluirLayout->setObjectName(QStringLiteral("bbExcluirLayout"));
    lg->addWidget(new QLabel(QStringLiteral("Descrição"), grupo), 1, 0);
    lg->addWidget(EditDescricao, 1, 1, 1, 3);
    lg->addWidget(new QLabel(QStringLiteral("Tipo"), grupo), 2, 0);
    lg->addWidget(ComboTipo, 2, 1);
    lg->addWidget(CheckPadrao, 2, 2);
    lg->addWidget(new QLabel(QStringLiteral("Arquivo"), grupo), 3, 0);
    lg->addWidget(EditArquivo, 3, 1, 1, 3);
    lg->addWidget(bbIncluirLayout, 4, 2);
    lg->addWidget(bbExcluirLayout, 4, 3);
    Painel->adicionarLinha(QString(), {grupo});

    // The button protection is paired with an exigirDireito test inside each click method, which
    // also covers a direct call to those public methods.
    protegerAcao(bbIncluirLayout, TDireito::Incluir);
    protegerAcao(bbExcluirLayout, TDireito::Excluir);
    connect(bbIncluirLayout, &QPushButton::clicked, this, [this] { bbIncluirLayoutClick(); });
    connect(bbExcluirLayout, &QPushButton::clicked, this, [this] { bbExcluirLayoutClick(); });

    ConfigurarExclusao(QStringLiteral("opgerimprdescricao"), QStringLiteral("a Operação"));
    ConfigurarBusca(QStringLiteral("select opgerimprcodigo, opgerimprdescricao, opgerimprsigla from operacaogerimpr"
                                   " where opgerimprdescricao like :0 order by opgerimprdescricao"),
                    QStringLiteral("opgerimprdescricao"));
    ConfigurarListagem(QStringLiteral("Operações de Impressão"),
                       QStringLiteral("select opgerimprcodigo, opgerimprdescricao, opgerimprsigla from operacaogerimpr order by opgerimprdescricao"));
}

void TFormOpGerImpr::FormCreate(QObject *sender)
{
    TFormCRUDModulo::FormCreate(sender);
    // The base FormCreate runs first, and the callback is attached only if DM is set afterwards.
    // It captures this window, hence the reset in the destructor.
    if (DM) DM->aoMudarOperacao = [this] { CarregarLayouts(); };
}

// the data module outlives the list: it no longer reports to the window
TFormOpGerImpr::~TFormOpGerImpr()
{
    if (DM) DM->aoMudarOperacao = nullptr;
}

// Answers 0 when the dataset is closed. CarregarLayouts then shows an empty grid and
// IncluirLayoutOperacao refuses to add. DM must already be set.
int TFormOpGerImpr::operacao() const { return DM->QOp.ativo() ? DM->QOp.campo(QStringLiteral("opgerimprcodigo")).inteiro() : 0; }

void TFormOpGerImpr::CarregarLayouts()
{
    const QList<TLayoutImpressao> layouts = operacao() > 0 ? LayoutsDaOperacao(operacao()) : QList<TLayoutImpressao>();
    // Entry i of m_codigos is the code of grid row i. With codes 4 and 9 loaded, selecting row 1
    // deletes layout 9, so sorting or filtering the grid alone would break the match.
    m_codigos.clear();
    GridLayouts->setRowCount(int(layouts.size()));
    for (int i = 0; i < layouts.size(); ++i) {
        const TLayoutImpressao &l = layouts.at(i);
        m_codigos << l.codigo;
        GridLayouts->setItem(i, 0, new QTableWidgetItem(l.relatorio));
        GridLayouts->setItem(i, 1, new QTableWidgetItem(l.tipo));
        GridLayouts->setItem(i, 2, new QTableWidgetItem(l.padrao));
        GridLayouts->setItem(i, 3, new QTableWidgetItem(l.arquivo));
    }
}

void TFormOpGerImpr::bbIncluirLayoutClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    try {
        // A refusal leaves the method before the fields are cleared, so the typed values stay
        // available for correction. After a success the type keeps its last choice, which helps
        // when adding several layouts of one kind.
        IncluirLayoutOperacao(operacao(), {EditDescricao->text(), ComboTipo->currentData().toString(), CheckPadrao->isChecked(), EditArquivo->text()});
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    EditDescricao->clear();
    EditArquivo->clear();
    CheckPadrao->setChecked(false);
    CarregarLayouts();
}

void TFormOpGerImpr::bbExcluirLayoutClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    const int linha = GridLayouts->currentRow();
    // currentRow is -1 when no row is current, and the upper bound keeps the index inside
    // m_codigos.
    if (linha < 0 || linha >= m_codigos.size()) {
        MostrarMensagem(QStringLiteral("Selecione um layout de impressão"), tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Confirma a exclusão do layout \"%1\"?").arg(GridLayouts->item(linha, 0)->text()), tmExclusao) != mrYes) return;
    try {
        // The operation goes along with the code so that only a layout of the operation shown can
        // be removed.
        ExcluirLayoutOperacao(operacao(), m_codigos.at(linha));
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    // The reload also runs after a failure, so a layout that another user has already deleted
    // disappears from the grid.
    CarregarLayouts();
}
