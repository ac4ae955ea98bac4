/*
 * Shows the history of one financial document in four linked read-only grids. Abrir loads the
 * titles tied to the document, AbrirEtapas takes the current title and loads its status steps, and
 * AbrirAntesDepois takes the current step and loads the documents before and after it. Data flows
 * in that order only, and the scroll callbacks of QNotas and QEtapas restart it from the level
 * below when the user moves to another row. MostrarFormHistDoc opens the window, which deletes
 * itself when closed.
 */
#include "finance/titles/documents/FormHistDoc.h"

#include "finance/titles/documents/HistoricoDocumento.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/session/Sessao.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Builds one titled, read-only grid inside a group box and adds it to the layout. The dataset may
// still be closed here: the constructor binds all four grids before Abrir runs. The data source
// belongs to dono, so it lives as long as the form.
QTableView *GradeHistorico(const QString &titulo, const QString &nome, TDataSet &ds, const QList<TColunaGrade> &colunas, QWidget *pai,
                           QLayout *layout, QObject *dono)
{
    auto *caixa = new QGroupBox(titulo, pai);
    auto *l = new QVBoxLayout(caixa);
    auto *grade = new QTableView(caixa);
    grade->setObjectName(nome);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->verticalHeader()->hide();
    l->addWidget(grade);
    layout->addWidget(caixa);
    auto *fonte = new TFonteDados(&ds, dono);
    fonte->definirAutoEdicao(false);
    VincularGrade(grade, fonte, colunas);
    return grade;
}

QList<TColunaGrade> ColunasDocumentos()
{
    return {{QStringLiteral("docv"), QStringLiteral("Valor")},    {QStringLiteral("docdvenc"), QStringLiteral("Venc")},
            {QStringLiteral("status"), QStringLiteral("Status")}, {QStringLiteral("tccod"), QStringLiteral("Cob")},
            {QStringLiteral("tcdes"), QString()},                 {QStringLiteral("parcod"), QStringLiteral("Parceiro")},
            {QStringLiteral("pardes"), QString()}};
}

} // namespace

TFormHistDoc::TFormHistDoc(int documento, QWidget *pai)
    : TFormBase(pai), Documento(documento), QNotas(historico_documento::SQLNotas()), QEtapas(historico_documento::SQLEtapas())
{
    setObjectName(QStringLiteral("FormHistDoc"));
    setWindowTitle(QStringLiteral("Histórico do Documento"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(corpo());
    auto *cima = new QHBoxLayout;
    auto *baixo = new QHBoxLayout;
    layout->addLayout(cima, 1);
    layout->addLayout(baixo, 1);
    DBGrid4 = GradeHistorico(QStringLiteral("Perspectiva (Notas)"), QStringLiteral("DBGrid4"), QNotas,
                             {{QStringLiteral("cprdocnum"), QStringLiteral("Número")}, {QStringLiteral("cprdocserie"), QStringLiteral("Série")},
                              {QStringLiteral("cprdevparcod"), QStringLiteral("Parceiro")}, {QStringLiteral("pardes"), QString()}},
                             corpo(), cima, this);
    DBGrid1 = GradeHistorico(QStringLiteral("Etapas"), QStringLiteral("DBGrid1"), QEtapas,
                             {{QStringLiteral("docsd"), QStringLiteral("Dt. Lanc.")}, {QStringLiteral("docfunparcod"), QStringLiteral("Func.")},
                              {QStringLiteral("pardes"), QString()}},
                             corpo(), cima, this);
    for (TDataSet *ds : {&QAntes, &QDepois}) ds->definirCampo(QStringLiteral("docv")).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    DBGrid2 = GradeHistorico(QStringLiteral("Antes"), QStringLiteral("DBGrid2"), QAntes, ColunasDocumentos(), corpo(), baixo, this);
    DBGrid3 = GradeHistorico(QStringLiteral("Depois"), QStringLiteral("DBGrid3"), QDepois, ColunasDocumentos(), corpo(), baixo, this);
    auto *sair = new QPushButton(QStringLiteral("&Sair"), corpo());
    sair->setObjectName(QStringLiteral("tbSair"));
    layout->addWidget(sair, 0, Qt::AlignRight);
    connect(sair, &QPushButton::clicked, this, &QWidget::close);

    // The callbacks are set before Abrir, so the steps and the before/after lists follow the
    // current row from the first load on.
    QNotas.aposRolar = [this](TDataSet &) { AbrirEtapas(); };
    QEtapas.aposRolar = [this](TDataSet &) { AbrirAntesDepois(); };
    resize(900, 600);
    Abrir();
}

void TFormHistDoc::Abrir()
{
    if (Documento <= 0) return;
    QNotas.fechar();
    QNotas.definirParametros(QVariantList{Documento, EmpresaAtual});
    QNotas.abrir();
    AbrirEtapas();
}

void TFormHistDoc::AbrirEtapas()
{
    QEtapas.fechar();
    // With no title listed the code 0 is passed instead, so the query still gets both parameters
    // and no field is read from an empty dataset.
    QEtapas.definirParametros(QVariantList{QNotas.vazio() ? QVariant(0) : QNotas.campo(QStringLiteral("cdecprpgcprcod")).valor(), EmpresaAtual});
    QEtapas.abrir();
    AbrirAntesDepois();
}

void TFormHistDoc::AbrirAntesDepois()
{
    QAntes.fechar();
    QDepois.fechar();
    // Both lists are closed before this test, so a title with no steps leaves them empty instead
    // of showing the rows of the step viewed earlier.
    if (QEtapas.vazio()) return;
    const QDateTime etapa = QEtapas.campo(QStringLiteral("docsd")).dataHora();
    // The number of records counted for this step's time picks the SQL variant: 1 gives false, 2
    // or more gives true. Both lists then use the same variant and the same parameters.
    const bool varios =
        ValorInteiro(SelecionarValor(historico_documento::SQLContagemEtapa(), historico_documento::ParametrosContagem(Documento, EmpresaAtual, etapa))) >= 2;
    const QVariantList parametros = historico_documento::ParametrosEtapa(Documento, EmpresaAtual, etapa);
    QAntes.definirSQL(historico_documento::SQLAntes(varios));
    QAntes.definirParametros(parametros);
    QAntes.abrir();
    QDepois.definirSQL(historico_documento::SQLDepois(varios));
    QDepois.definirParametros(parametros);
    QDepois.abrir();
}

void MostrarFormHistDoc(int documento)
{
    // No owner is given; WA_DeleteOnClose, set in the constructor, frees the window.
    auto *janela = new TFormHistDoc(documento);
    janela->show();
}
