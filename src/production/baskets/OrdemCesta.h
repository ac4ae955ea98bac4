#pragma once
// Basket production orders apart from any window: an order of basket rows (how many baskets of
// which basket product) whose components are reserved in stock while it is open. The needs of
// the unsaved rows and the components stored for an order are plain lists; the availability of
// a component as the entry line shows it; the new order, its alteration and its exclusion each
// in one transaction under a lock on the order row, the reservation recomputed inside it from
// the rows stored (f_tratar_reserva of the order). Basket quantities are whole numbers.
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "framework/db/FiltroSQL.h"
#include "production/MensagensOrdemProducao.h"

#include <QDateTime>
#include <QList>
#include <QString>

inline const QString kOrdemJaExcluida = QStringLiteral("Esta Ordem de Produção não pode mais ser excluída pois já está excluída.");
inline const QString kOrdemCestaSemItem = QStringLiteral("Uma Ordem de Produção deve ter ao menos um Item lançado.");
inline const QString kQuantidadeCestaInvalida = QStringLiteral("A quantidade deve ser maior que zero!");
inline const QString kCestaSemProduto = QStringLiteral("Informe o produto.");

// One basket row of an order.
struct CestaOrdem {
    int procod = 0;
    QString prodes;
    QString uvedes;
    Decimal opiqtde;      // baskets to produce, a whole number
    Decimal opiqtdeate;   // baskets produced
};

// One stored component of a basket row.
struct ComponenteOrdem {
    int cesta = 0;        // opimpopiprocod
    int procod = 0;
    QString prodes;
    Decimal opimpqtde;    // quantity in one basket
    Decimal opimpvlven;   // sale value (empty for orders typed by hand)
};

// The header of an order as the basket windows show it.
struct CabecalhoOrdemCesta {
    int opcod = 0;        // 0: not saved yet (or not of the company)
    int opempparcod = 0;
    QString opsta;
    int opcadusuparcod = 0;
    QString funcionario;  // name of opcadusuparcod
    QDateTime opcadhorario;
    int opcbpropcod = 0;
    QString opobs;
};

struct OrdemCesta : CabecalhoOrdemCesta {
    QList<CestaOrdem> cestas;
    QList<ComponenteOrdem> componentes;
};

// One line of a basket product's composition with the figures the entry line shows.
struct ComposicaoCesta {
    int procod = 0;       // cbiitemprocod
    QString prodes;
    Decimal cbiqtde;
    Decimal disponivel;   // the component's available stock in the company
};

// Stock figures of a basket product in the company (formatted "#0" by the window).
struct EstoqueCesta {
    Decimal estqtde, estqtderes, estqtdebloq, disponivel;
};

// The components of the order as stored (the snapshot of an order about to be altered or
// excluded): basket, component, the basket row's quantity and the component's quantity.
class ComponentesGravados {
public:
    struct Entrada {
        int cesta = 0, componente = 0;
        Decimal qtdeCesta, qtdeComponente;
    };
    void Limpar() { m_entradas.clear(); }
    void Adicionar(const Entrada &e) { m_entradas << e; }
    const QList<Entrada> &Entradas() const { return m_entradas; }
    // The saved quantity of a basket (0 when none).
    Decimal QuantidadeCesta(int cesta) const;
    // Saved basket quantity x component quantity (0 when none).
    Decimal Reserva(int cesta, int componente) const;

private:
    QList<Entrada> m_entradas;
};

// What the unsaved rows of the order need of each component.
class NecessidadesCesta {
public:
    void Limpar() { m_entradas.clear(); }
    // One entry per (basket, component): a second registration replaces the numbers.
    void Registrar(int cesta, int componente, const Decimal &qtdeCesta, const Decimal &qtdeComponente);
    // A basket row excluded: its entries become 0.
    void Zerar(int cesta);
    // Basket quantity x component quantity of the pair (0 when none).
    Decimal Necessidade(int cesta, int componente) const;
    // The sum over every basket of the component.
    Decimal NecessidadeTotal(int componente) const;

private:
    struct Entrada {
        int cesta = 0, componente = 0;
        Decimal qtdeCesta, qtdeComponente;
    };
    QList<Entrada> m_entradas;
};

// A check that names the entry field to focus ("produto" or "quantidade").
class ExcecaoCestaOrdem : public Excecao {
public:
    ExcecaoCestaOrdem(QString mensagem, QString campo) : Excecao(std::move(mensagem)), m_campo(std::move(campo)) {}
    const QString &campo() const { return m_campo; }

private:
    QString m_campo;
};

struct FiltrosRelacaoOrdem {
    bool qualquerData = false;
    QDate de, ate;
    QString status = QStringLiteral("Todos");   // "Todos", "AA", "PD", "EX"
    QString codigo;                             // typed; used when a whole number
    QString proposta;
    QString ordem = QStringLiteral("Dt.Lanc");  // "Dt.Lanc", "Cód.", "Proposta.", "Sta"
    bool crescente = false;
};

namespace OrdemCestaServico {

// The basket quantity typed: digits only, a whole number; anything else is refused.
bool LerQuantidade(const QString &texto, Decimal &qtde);

// The describe and list statements of the basket products (stock row in the company, a sold
// packaging "P", a composition); the company bound as :1.
QString SQLDescreverCesta();
QString SQLListarCesta();

EstoqueCesta Estoque(int procod);
QList<ComposicaoCesta> Composicao(int cesta);
// Available quantity of the component for the basket being typed: its need for this basket +
// its available stock - its total need.
Decimal Disponivel(const ComposicaoCesta &c, int cesta, const NecessidadesCesta &n);
// Typed quantity x quantity in one basket.
Decimal QuantidadeFinal(const ComposicaoCesta &c, const Decimal &qtde);
// The entry line's checks: product, quantity above 0, every component covered ("Não existe
// Ítens ..." naming the first that falls short); throws ExcecaoCestaOrdem.
void ValidarCesta(int cesta, const QString &qtdeTexto, const QList<ComposicaoCesta> &composicao, const NecessidadesCesta &n);

// The header of an order of the company (empty opcod when none).
CabecalhoOrdemCesta LerCabecalho(int opcod);
// The order shown (empty opcod when it is not of the company).
OrdemCesta Abrir(int opcod);
// The components stored for the order's basket rows.
ComponentesGravados GuardarItensGravados(int opcod);

// Saves a new order (takes its code) or an altered one in one transaction: the header, the
// basket rows, the components of new rows from the composition, the rows removed, the
// observation and the reservation of every product touched. An altered order is locked and
// must still be open. Refuses an order without rows.
void Gravar(OrdemCesta &o);
// Excludes an open order ("EX") and releases what it reserved, in one transaction under the
// order's lock; refuses a produced or excluded one.
void Excluir(int opcod);
// The status as stored now (empty when the order is not of the company).
QString Status(int opcod);

// "&Buscar": open orders of the company that came from a proposal, code bound as :0 and the
// company as :1.
QString SQLBuscarOrdem();
// The listing of "Relação" with its filters bound.
TFiltroSQL SQLRelacao(const FiltrosRelacaoOrdem &f, int empresa);

// The report reader's address for a map ("kx_cb_mapa_separacao", "kx_cb_mapa_producao").
QString EnderecoMapa(int opcod, const QString &relatorio);

// The reserved stock of the order's products recomputed from the rows stored, inside the
// caller's transaction.
void RecalcularReserva(int opcod);

} // namespace OrdemCestaServico
