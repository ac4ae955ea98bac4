#include "framework/grid/GridCustomizado.h"

#include "framework/grid/BuscaColuna.h"
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/input/RotinaTecla.h"
#include "framework/core/SinaisConectados.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QTableView>

namespace {
const QString Marca = QStringLiteral("X");
}

TGridCustomizado::TGridCustomizado(QTableView *grade) : QObject(grade), Grid(grade)
{
    setObjectName(QStringLiteral("GridCustomizado"));
    if (!SinalConectado(grade, SIGNAL(doubleClicked(QModelIndex))))
        connect(grade, &QAbstractItemView::doubleClicked, this, [this] { TratarDuploClique(); });
    if (!SinalConectado(grade->horizontalHeader(), SIGNAL(sectionClicked(int))))
        connect(grade->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { TratarCliqueTitulo(c); });
    if (!RotinaTeclaInstalada(grade)) InstalarRotinaTecla(grade, [this](QChar &t) { TratarTecla(t); });
}

void TGridCustomizado::DefinirColunaMarcacao(int coluna)
{
    MarcacaoAtiva = true;
    m_colunaMarcacao = coluna;
    CampoMarcacao = CampoDaColunaGrade(Grid, coluna);
    // a blank title (an empty one would show the field's label)
    if (TModeloDataSet *m = ModeloDaGrade(Grid)) m->definirTituloColuna(coluna, QStringLiteral(" "));
}

bool TGridCustomizado::marcacaoLivre() const { return MarcacaoAtiva && CampoMarcacao && !CampoMarcacao->somenteLeitura(); }

void TGridCustomizado::notificar()
{
    if (OnTotalizar) OnTotalizar(TCatalogoCampo(Totais));
}

void TGridCustomizado::MarcarDesmarcar()
{
    TDataSet *ds = DataSetDaGrade(Grid);
    if (!marcacaoLivre() || !ds || !ds->ativo() || ds->vazio()) return;
    ds->editar();
    const bool marcado = CampoMarcacao->texto() != Marca;
    CampoMarcacao->definirTexto(marcado ? Marca : QString());
    if (marcado) Totais.SomarRegistro();
    else Totais.SubtrairRegistro();
    ds->gravar();
    notificar();
}

void TGridCustomizado::TratarTecla(QChar &tecla)
{
    if (tecla == u' ' && MarcacaoAtiva && ColunaSelecionada(Grid) == 0) {
        tecla = QChar();
        MarcarDesmarcar();
    }
}

void TGridCustomizado::TratarDuploClique()
{
    if (marcacaoLivre()) MarcarDesmarcar();
}

void TGridCustomizado::marcarTodos(int coluna)
{
    TDataSet *ds = DataSetDaGrade(Grid);
    TModeloDataSet *m = ModeloDaGrade(Grid);
    if (!ds || !m || !ds->ativo()) return;
    const qint64 marcador = ds->marcador();
    const QString titulo = m->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString() == Marca ? QStringLiteral(" ") : Marca;
    {
        TControlesDesabilitados desabilitados(*ds);
        Totais.Zerar();
        m->definirTituloColuna(coluna, titulo);
        for (ds->primeiro(); !ds->eof(); ds->proximo()) {
            if (titulo == Marca) Totais.SomarRegistro();
            ds->editar();
            CampoMarcacao->definirTexto(titulo);
            ds->gravar();
        }
        ds->irParaMarcador(marcador);
    }
    notificar();
}

void TGridCustomizado::TratarCliqueTitulo(int coluna)
{
    if (MarcacaoAtiva && CampoMarcacao && CampoDaColunaGrade(Grid, coluna) == CampoMarcacao) {
        if (!CampoMarcacao->somenteLeitura()) marcarTodos(coluna);
        return;
    }
    BuscarNaColuna(Grid, coluna);
}

void TGridCustomizado::AtribuirValorColuna()
{
    const int coluna = ColunaSelecionada(Grid);
    TCampo *c = CampoDaColunaGrade(Grid, coluna);
    TDataSet *ds = DataSetDaGrade(Grid);
    TModeloDataSet *m = ModeloDaGrade(Grid);
    if (!c || !ds || !m || !ds->ativo() || c->somenteLeitura()) return;
    const QList<TColunaGrade> cs = m->colunas();
    if (coluna < cs.size() && cs[coluna].somenteLeitura) return;
    bool ok = false;
    const QString texto = QInputDialog::getText(Grid->window(), QStringLiteral("Mesmo valor"),
                                                QStringLiteral("Atribuir para ") + c->rotulo() + QStringLiteral(" o Valor: "),
                                                QLineEdit::Normal, QString(), &ok);
    if (!ok) return;
    const qint64 marcador = ds->marcador();
    TControlesDesabilitados desabilitados(*ds);
    try {
        for (ds->primeiro(); !ds->eof(); ds->proximo()) {
            ds->editar();
            c->definirTexto(texto);
            ds->gravar();
        }
    } catch (...) {
        // a value the field refuses stops the run on that row, which is left as it was
        if (ds->editando()) ds->cancelar();
        throw;
    }
    ds->irParaMarcador(marcador);
}

void TGridCustomizado::ZerarTotais()
{
    Totais.Zerar();
    notificar();
}
