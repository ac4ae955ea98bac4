/*
 * Runs the statement typed in the memo and shows its rows in a grid, from which they can be
 * exported. Query1 is shared: it feeds the grid through DataSource1 and is also what the export
 * reads, so the export takes the last result and not the memo's current text. The menu right is
 * checked when the window is built and again before each run and each export.
 */
#include "shell/FormValidaQuery.h"

#include "framework/core/Excecao.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/FonteDataSet.h"
#include "framework/output/FormExportaArq.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/session/PermissoesMenu.h"
#include "shell/ConsultaSomenteLeitura.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

void ExigirAcessoValidaQuery()
{
    if (!PossuiAcessoMenu(ChaveMenuValidaQuery))
        throw Excecao(QStringLiteral("Você não possui permissão para acessar esta rotina."));
}

TFormValidaQuery::TFormValidaQuery(QWidget *pai) : TFormBase(pai)
{
    // Comes before the window's own widgets are made: a refused login gets the exception and no
    // window.
    ExigirAcessoValidaQuery();
    setObjectName(QStringLiteral("FormValidaQuery"));
    setWindowTitle(QStringLiteral("Valida Query"));
    Query1.nome = QStringLiteral("Query1");

    auto *layout = new QVBoxLayout(corpo());
    Memo1 = new QPlainTextEdit(corpo());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    QFont fonte(QStringLiteral("Monospace"));
    fonte.setStyleHint(QFont::TypeWriter);
    Memo1->setFont(fonte);
    layout->addWidget(Memo1, 1);

    auto *botoes = new QHBoxLayout;
    BtnSelecionar = new QPushButton(QStringLiteral("&Selecionar"), corpo());
    BtnSelecionar->setObjectName(QStringLiteral("BtnSelecionar"));
    BtnExportar = new QPushButton(QStringLiteral("&Exportar"), corpo());
    BtnExportar->setObjectName(QStringLiteral("BtnExportar"));
    botoes->addWidget(BtnSelecionar);
    botoes->addWidget(BtnExportar);
    botoes->addStretch();
    layout->addLayout(botoes);

    DBGrid1 = new QTableView(corpo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // No key or click opens a cell editor, so the grid serves for reading.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    layout->addWidget(DBGrid1, 2);

    DataSource1 = new TFonteDados(&Query1, this);
    DataSource1->definirAutoEdicao(false);
    VincularGrade(DBGrid1, DataSource1);

    connect(BtnSelecionar, &QPushButton::clicked, this, &TFormValidaQuery::Selecionar);
    connect(BtnExportar, &QPushButton::clicked, this, &TFormValidaQuery::Exportar);
    resize(800, 600);
}

void TFormValidaQuery::Selecionar()
{
    // Closing comes first so that a refused right or a failing statement does not leave the
    // previous rows open, where they could be taken for the new result.
    Query1.fechar();
    ExigirAcessoValidaQuery();
    // A true return means the message about the limited result is due; its text is built from the
    // row limit.
    if (AbrirSelecaoSomenteLeitura(Query1, Memo1->toPlainText())) MostrarMensagem(MensagemResultadoLimitado(LimiteLinhasConsulta()), tmInformacao);
}

// The trailing space separates the title from the date and time that follow it in the name.
QString TFormValidaQuery::NomeExportacao() { return NomeBaseExportacao(QStringLiteral("Valida Query ")); }

void TFormValidaQuery::Exportar()
{
    ExigirAcessoValidaQuery();
    TFonteDataSet fonte(Query1);
    ExportarDados(fonte, NomeExportacao());
}
