#pragma once
// Production orders typed by hand: the order of the company with its items (compositions of a
// composed product), each item's materials (the composition's raw materials, "S", and the
// reprocessing materials the user adds, "N") with their costs frozen at order time, and the
// items' cost items. TDMOP reads and writes orders apart from any window; TEdicaoOrdemProducao
// is the order being typed with its working lists (the consumption registered per item and
// material, the items as they were saved), the checks of an item and the save.
#include "framework/core/Decimal.h"
#include "production/MensagensOrdemProducao.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

inline const QString kAcaoInsercaoOrdem = QStringLiteral("TELA DE ORDEM DE PRODUÇÃO - INSERÇÃO DE ORDEM");
inline const QString kAcaoAlteracaoOrdem = QStringLiteral("TELA DE ORDEM DE PRODUÇÃO - ALTERAÇÃO DE ORDEM");
inline const QString kAcaoExclusaoOrdem = QStringLiteral("TELA DE ORDEM DE PRODUÇÃO - EXCLUIR ORDEM");
inline const QString kOrdemExcluidaNaoExclui = QStringLiteral("Esta Ordem de Produção não pode mais ser excluída pois já está excluída.");
inline const QString kQuantidadeMaiorQueZero = QStringLiteral("A quantidade deve ser maior que zero!");

// A material of an item (or of the product being typed).
struct TMaterialOP {
    int procod = 0;
    QString prodes, uvedes, proref;
    Decimal estdisp;            // the company's available quantity
    Decimal qtde;               // quantity per composition (prompmpqtde / opimpqtde)
    Decimal custoCompraUnit;    // purchase cost of one unit of the material
    Decimal custoRealUnit;      // real cost of one unit ("N" rows: 0)
    QString composicao = QStringLiteral("S");   // "S" raw material of the composition, "N" reprocessing
    // the four stored costs of one composition: unit cost x quantity
    Decimal custoCompra() const { return custoCompraUnit * qtde; }
    Decimal custoReal() const { return custoRealUnit * qtde; }
};

struct TItemOP {
    int procod = 0;
    QString prodes, proref, uvedes;
    Decimal qtde, qtdeate, qtdeperda;
    Decimal proacabqtde = Decimal(1);
    Decimal custocompra, custoreal, customediocompra, customedioreal;
    QList<TMaterialOP> materias;
};

struct TOrdemProducao {
    int opcod = 0;
    int empresa = 0;
    QString opsta = QStringLiteral("AA");
    int opcadusuparcod = 0;
    QString funcionario;        // the employee's name
    QDateTime opcadhorario;
    QString opacao, opobs;
    QList<TItemOP> itens;
    int IndiceItem(int procod) const;
};

// The stock of the product being typed, in the packaging chosen.
struct TEstoqueProdutoOP {
    Decimal estoque, reservada, bloqueada, disponivel;
    Decimal proacabqtde;   // 0 when the product has no composition quantity
};

// One consumption of the working list: compositions of the item x quantity of the material.
class TListaConsumo {
public:
    void Registrar(int produto, int material, const Decimal &qtdeMaterial, const Decimal &composicoes);
    void Zerar(int produto);
    Decimal ConsumoItem(int produto, int material) const;
    Decimal ConsumoTotal(int material) const;
    void Limpar() { m_consumo.clear(); }

private:
    QMap<QPair<int, int>, QPair<Decimal, Decimal>> m_consumo;   // (item, material) -> (compositions, quantity)
};

namespace TDMOP {

TOrdemProducao Abrir(int opcod, int empresa);
QString Status(int opcod, int empresa);
// The composition's raw materials of a product with the company's stock and costs.
QList<TMaterialOP> MateriasProduto(int procod, int empresa);
// Stock fields of the product being typed (divided by the packaging's multiplier, 0 counting as 1).
TEstoqueProdutoOP EstoqueProduto(int procod, int uvecod, int empresa);
// Writes a new order (its code from op_opcod_seq) or a change of one, with its items,
// materials, cost items and note, recomputes the reservations of the order's products and,
// for a new order, tells the users who enter production: all in the caller's transaction.
// `anteriores` are the items (product -> compositions) the order had when the change began.
// Answers the order's code.
int Gravar(TOrdemProducao &ordem, bool nova, const QMap<int, Decimal> &anteriores);
// Marks the order excluded ("EX") and frees its reservations, in one transaction; refuses a
// produced or excluded order.
void Excluir(int opcod, int empresa);
// After the print: the order "SP" (committed at once).
void MarcarImpressa(int opcod, int empresa);
// The message of a new order to the other users with a right on "formnfep", in the caller's
// transaction; answers the message code (0: no recipient, nothing written).
int AvisarEntradaProducao(int opcod, const QString &obs);

} // namespace TDMOP

// The order being typed in the window.
class TEdicaoOrdemProducao {
public:
    TOrdemProducao ordem;
    bool editando = false;
    bool nova = false;
    TListaConsumo consumo;
    QMap<int, Decimal> anteriores;             // saved items when a change began: product -> compositions

    void Novo(int empresa);
    // Begins a change; refuses a produced order (kOrdemProduzidaNaoAltera).
    void Alterar();
    void Cancelar();

    // The available quantity of a material for the item of `produto`.
    Decimal QtdeDisponivel(int produto, const TMaterialOP &m) const;
    // The checks of an item, in order; empty when it passes. `campo` tells the edit concerned
    // ("produto", "acabado", "qtde").
    QString ValidarItem(int produto, const Decimal &proacabqtde, const QString &qtdeDigitada, const QList<TMaterialOP> &materias,
                        QString *campo = nullptr) const;
    // The item into the order (replacing the item of that product) with its materials and consumption.
    void GravarItem(const TItemOP &item);
    // Removes the item; refuses a partly produced one (the message).
    QString ExcluirItem(int produto);
    // The saved reprocessing materials of an item, to be listed beside the composition's.
    QList<TMaterialOP> MateriasReprocesso(int produto, const QList<TMaterialOP> &composicao) const;
    // Saves the order; answers its code.
    int Gravar();
};

// Text of the refusal of a material short for the quantity.
QString MensagemMateriaInsuficiente(const TMaterialOP &m, const Decimal &disp, const Decimal &necessario);
