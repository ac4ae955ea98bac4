/*
 * Turns grid cells that hold codes into lookups: leaving such a cell describes its code into other
 * fields of the row, and a blank or an unknown code opens a search list. TCriadorLookupGrid
 * receives column changes and keys from the grid and hands the work to SairCelulaCodigo and
 * PesquisarCelula, which can also be called without it. CodigoMemorizado, refreshed on row
 * changes, lets an unchanged cell be left without a query. Abortar signals that the user must stay
 * in the cell.
 */
#include "framework/grid/CriadorLookupGrid.h"

#include "framework/grid/NavegacaoGrade.h"
#include "framework/core/Aplicacao.h"
#include "framework/search/BuscarCodigoDigitado.h"
#include "framework/data/Campo.h"
#include "framework/search/ColunasPesquisa.h"
#include "framework/data/DataSet.h"
#include "framework/core/Excecao.h"
#include "framework/data/FonteDados.h"
#include "framework/search/FormL.h"
#include "framework/search/GlobaisPesquisa.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/GradeEdicao.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/search/PadraoPesquisa.h"
#include "framework/input/RotinaTecla.h"
#include "framework/core/SinaisConectados.h"
#include "framework/input/TratamentoTeclas.h"

#include <QItemSelectionModel>
#include <QPointer>
#include <QTableView>

namespace {
void Editar(TDataSet *ds)
{
    if (ds && !ds->editando()) ds->editar();
}

// A missing model or field counts as read-only, so a blank typed there opens no list.
bool ColunaSomenteLeitura(QTableView *grade, int coluna)
{
    TModeloDataSet *m = ModeloDaGrade(grade);
    TCampo *c = CampoDaColunaGrade(grade, coluna);
    if (!m || !c || c->somenteLeitura()) return true;
    const QList<TColunaGrade> cs = m->colunas();
    return coluna >= 0 && coluna < cs.size() && cs[coluna].somenteLeitura;
}
} // namespace

bool PesquisarCelula(QTableView *grade, const QList<TCampo *> &campos, const QString &sqlLista, bool avancarColuna,
                     bool primeirasColunas, int coluna, const QVariantList &parametros)
{
    if (GradeSomenteLeitura(grade)) return false;
    TDataSet *ds = DataSetDaGrade(grade);
    TCampo *campo = CampoDaColunaGrade(grade, coluna);
    if (!ds || !campo) return false;
    TDialogoPesquisa form(grade->window());
    TDataSet &consulta = *form->QueryLoc;
    consulta.definirSQL(sqlLista);
    // Parameter 0 gets "%", which in a "like :0" list matches every code that is not null; the
    // extra values start at 1, so two of them fill ":1" and ":2".
    if (consulta.quantidadeParametros() > 0) consulta.definirParametro(0, QStringLiteral("%"));
    for (qsizetype i = 0; i < parametros.size(); ++i) consulta.definirParametro(int(i) + 1, parametros.at(i));
    consulta.abrir();
    if (consulta.vazio()) {
        MostrarMensagem(QStringLiteral("Listagem vazia!"), tmInformacao);
        // An empty list wipes the typed code and its targets, and the false result makes
        // SairCelulaCodigo raise Abortar.
        Editar(ds);
        campo->limpar();
        for (TCampo *c : campos) c->limpar();
        return false;
    }
    TOpcoesColunas opcoes;
    opcoes.fonte = FonteDaGrade(grade);
    opcoes.larguraGrade = form->width();
    form->definirColunas(ColunasPesquisa(consulta, opcoes));
    form->exec();
    // A query no longer active after the dialog is taken as no choice, and the row is left as it
    // was.
    if (!consulta.ativo()) return false;
    const QString antes = campo->texto();
    Editar(ds);
    const int f = consulta.quantidadeCampos();
    // With a list of four fields and two targets, the first form takes the code from field 0 and
    // the targets from fields 1 and 2; the other takes the code from field 2 and fills just the
    // first target, from field 3.
    if (primeirasColunas) {
        campo->definirValor(consulta.campo(0)->valor());
        for (int k = 0; k < campos.size() && k + 1 < f; ++k) campos[k]->definirValor(consulta.campo(k + 1)->valor());
    } else if (f >= 2) {
        campo->definirValor(consulta.campo(f - 2)->valor());
        if (!campos.isEmpty()) campos.first()->definirValor(consulta.campo(f - 1)->valor());
    }
    const bool alterou = campo->texto() != antes;
    PodeMemorizar = true;
    if (avancarColuna) {
        QChar enter(Tecla::Enter);
        AvancarColunaGrade(grade, enter);
    }
    return alterou;
}

// False means an empty code, or a grid without dataset or field; a code neither found nor replaced
// from the list leaves by Abortar instead.
bool SairCelulaCodigo(QTableView *grade, const QList<TCampo *> &campos, const QString &sqlDescricao, const QString &sqlLista,
                      bool primeirasColunas, int coluna, const QVariantList &parametros)
{
    TDataSet *ds = DataSetDaGrade(grade);
    TCampo *campo = CampoDaColunaGrade(grade, coluna);
    if (!ds || !campo) return false;
    if (campo->nulo() || campo->texto().isEmpty()) {
        Editar(ds);
        for (TCampo *c : campos) c->definirTexto(QString());
        PodeMemorizar = true;
        return false;
    }
    const DetalheBusca::Descricao d = DetalheBusca::Descrever(sqlDescricao, campo->texto(), parametros);
    if (d.encontrado) {
        Editar(ds);
        // Targets without a text keep their content: with three targets and two texts, the first
        // two are filled.
        const int n = d.textos.size() == 1 ? std::min<int>(1, int(campos.size())) : int(campos.size());
        for (int i = 0; i < n && i < d.textos.size(); ++i) campos[i]->definirTexto(d.textos[i]);
        PodeMemorizar = true;
        return true;
    }
    // No column advance is asked for, as the user is already on the way out of the cell.
    if (!PesquisarCelula(grade, campos, sqlLista, false, primeirasColunas, coluna, parametros)) throw Abortar();
    return true;
}

// The grid must already be bound: DataSet is read once here, and without it row changes are not
// followed.
TCriadorLookupGrid::TCriadorLookupGrid(QTableView *grade) : QObject(grade), Grid(grade), DataSet(DataSetDaGrade(grade))
{
    setObjectName(QStringLiteral("CriadorLookupGrid"));
    if (QItemSelectionModel *s = grade->selectionModel(); s && !SinalConectado(s, SIGNAL(currentColumnChanged(QModelIndex, QModelIndex)))) {
        connect(s, &QItemSelectionModel::currentColumnChanged, this, [this](const QModelIndex &atual, const QModelIndex &anterior) {
            if (anterior.isValid()) SairColuna(anterior.column());
            // SairColuna may have put the user back in the old cell, so the new column is entered
            // only if it is still the selected one.
            if (atual.isValid() && ColunaSelecionada(Grid) == atual.column()) EntrarColuna(atual.column());
        });
    }
    if (!RotinaTeclaInstalada(grade)) DeclararRotinaGradeDoFramework(InstalarRotinaTecla(grade, [this](QChar &t) { TratarTecla(t); }));
    if (DataSet) {
        m_rolarAnterior = DataSet->aposRolar;
        QPointer<TCriadorLookupGrid> eu(this);
        auto anterior = m_rolarAnterior;
        // The dataset may outlive this object, so the handler checks eu before using it, and its
        // own copy of the earlier handler still runs afterwards.
        DataSet->aposRolar = [eu, anterior](TDataSet &d) {
            if (eu) {
                TCampo *c = CampoDaColunaGrade(eu->Grid);
                CodigoMemorizado = c ? c->texto() : QString();
            }
            if (anterior) anterior(d);
        };
    }
}

TCriadorLookupGrid::~TCriadorLookupGrid() = default;

// The reference holds only until the next call, since appending may move the list's elements.
TColunaLookup &TCriadorLookupGrid::AdicionarColuna(int coluna, const QList<TCampo *> &camposDestino, TEventoSQLColuna provedor)
{
    Colunas.append(TColunaLookup{
        .Coluna = coluna, .CamposDestino = camposDestino, .ProvedorSQL = std::move(provedor), .ParametrosAdicionais = {}});
    return Colunas.last();
}

void TCriadorLookupGrid::EntrarColuna(int coluna)
{
    if (!CelulaInalterada) return;
    for (const TColunaLookup &l : std::as_const(Colunas))
        if (l.Coluna == coluna) {
            TCampo *c = CampoDaColunaGrade(Grid, coluna);
            CodigoMemorizado = c ? c->texto() : QString();
            PodeMemorizar = false;
        }
}

void TCriadorLookupGrid::SairColuna(int coluna)
{
    TDataSet *ds = DataSetDaGrade(Grid);
    TCampo *campo = CampoDaColunaGrade(Grid, coluna);
    if (!ds || !campo || !ds->ativo()) return;
    const QList<TColunaLookup> colunas = Colunas;   // a handler may add lookups
    for (const TColunaLookup &l : colunas) {
        // No query is needed when the stored value is unchanged and the text is the memorised one;
        // a row being inserted goes through regardless.
        if (ds->estado() != EstadoDataSet::Insercao && ValoresIguais(campo->valorAntigo(), campo->valor())
            && campo->texto() == CodigoMemorizado) {
            CelulaInalterada = true;
            continue;
        }
        if (l.Coluna != coluna) continue;
        QString descricao, lista;
        if (l.ProvedorSQL) {
            // Both SELECTs are asked for now because the list is needed as soon as the description
            // finds nothing.
            l.ProvedorSQL(Grid, coluna, 1, descricao);
            l.ProvedorSQL(Grid, coluna, 2, lista);
        }
        try {
            SairCelulaCodigo(Grid, l.CamposDestino, descricao, lista, true, coluna, l.ParametrosAdicionais);
        } catch (const Abortar &) {
            // stay in the cell with the code that does not exist
            if (TModeloDataSet *m = ModeloDaGrade(Grid)) Grid->setCurrentIndex(m->index(std::max(0, ds->posicao()), coluna));
            return;
        } catch (const std::exception &e) {
            // Reported here because exceptions must not travel through Qt's signal delivery.
            TratarExcecaoAplicacao(e);
            return;
        }
    }
}

void TCriadorLookupGrid::TratarTecla(QChar &tecla)
{
    AvancarColunaGrade(Grid, tecla);
    if (tecla != u' ') return;
    const int coluna = ColunaSelecionada(Grid);
    for (const TColunaLookup &l : std::as_const(Colunas)) {
        if (l.Coluna != coluna || ColunaSomenteLeitura(Grid, coluna)) continue;
        // Cleared through the reference before the list opens, so the caller no longer sees the
        // blank.
        tecla = QChar();
        QString lista;
        if (l.ProvedorSQL) l.ProvedorSQL(Grid, coluna, 2, lista);
        try {
            PesquisarCelula(Grid, l.CamposDestino, lista, true, true, coluna, l.ParametrosAdicionais);
        } catch (const Abortar &) {
        } catch (const std::exception &e) {
            TratarExcecaoAplicacao(e);
        }
        return;
    }
}
