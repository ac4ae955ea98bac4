#pragma once
// The label layout register's model and its three element lists (texts, bar codes, boxes),
// kept in memory while the user types and written with the layout in the window's
// transaction. A layout's view must be a view of the database with a procod column, its
// port a CUPS queue or the simulated device, its model one of the four languages or none.
#include "framework/crud/ModeloBase.h"

#include <QList>
#include <QString>
#include <QStringList>

class ModeloLayEtiq : public ModeloBase {
public:
    using ModeloBase::ModeloBase;
    void Inicializar() override;
    void AoNovoRegistro(TDataSet &ds) override;
    void AntesGravar(TDataSet &ds) override;   // refuses a view, port or model the engine would refuse
};

// One row of layetiq_it, layetiq_icb and layetiq_icx, as stored.
struct TextoLayEtiq {
    QString campo;
    int orientacao = 0, fonte = 0, multiplicadorH = 0, multiplicadorV = 0, vertical = 0, horizontal = 0, subfonte = 0;
    QString reverso = QStringLiteral("N");
};
struct BarrasLayEtiq {
    QString campo;
    int orientacao = 0;
    QString tipo = QStringLiteral("E30");
    int larga = 0, fina = 0, vertical = 0, horizontal = 0, altura = 0;
    QString exibeCodigo = QStringLiteral("S");
};
struct CaixaLayEtiq {
    int numero = 0, vertical = 0, horizontal = 0, largura = 0, altura = 0, espessuraVertical = 0, espessuraHorizontal = 0;
};

// The orientations as the lists show them, by stored value 0..3.
const QStringList &OrientacoesLayEtiq();
// The models of the "Modelo" list, by stored value 0..4.
const QStringList &ModelosLayEtiq();

class TElementosLayEtiq {
public:
    QList<TextoLayEtiq> textos;
    QList<BarrasLayEtiq> barras;
    QList<CaixaLayEtiq> caixas;

    // The lists of a layout as stored.
    void Carregar(int empresa, int layout);
    // An element of a field (a box of a number) already listed is replaced, else appended.
    void Incluir(const TextoLayEtiq &t);
    void Incluir(const BarrasLayEtiq &b);
    void Incluir(const CaixaLayEtiq &c);
    void ExcluirTexto(const QString &campo);
    void ExcluirBarras(const QString &campo);
    void ExcluirCaixa(int numero);
    // Replaces the stored lists of the layout with these, inside the caller's transaction.
    void Gravar(int empresa, int layout) const;
};

// The columns of a layout's view, for the field lists; "View X não existe." otherwise.
QStringList ColunasViewEtiqueta(const QString &view);

// Deletes a layout of the company with its elements in one transaction; a layout the company
// does not hold is refused with a message.
void ExcluirLayEtiq(int empresa, int layout);
