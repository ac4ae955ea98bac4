#pragma once
// The two searches of the basket order window without their windows. The order search lists
// the company's basket orders ('BL', 'BR') by the ticked statuses (none ticked: no order),
// customer, seller, loading and invoice number, all bound; a representative who may not see
// other sellers' orders (confvenvispedoutven 'N') sees only his own. The product search lists,
// at most 100 by description, the products that may be sold to the order's customer in the
// representative's product list, with their available stock and the price of the order's
// book, plan and charge type (f_preco); it refuses to open without plan or charge type.
// Typing in a column narrows the list by that column with the LIKE pattern of the text.
#include "framework/core/Decimal.h"
#include "counter/BuscaPVBalcao.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class TConsulta;

struct TFiltroBuscaPVCB {
    int empresa = 0;
    int cliente = 0, rca = 0, carregamento = 0, nota = 0;
    // "Venda", "Separando" and "No Caixa" ticked at opening
    QStringList status{QStringLiteral("AA"), QStringLiteral("MP"), QStringLiteral("MT")};
};

// the columns as the counter order search's
using TColunaBuscaCesta = TColunaBuscaPV;
const std::vector<TColunaBuscaCesta> &ColunasBuscaPVCB();
const std::vector<TColunaBuscaCesta> &ColunasBuscaProCB();

class TBuscaPVCB {
public:
    TBuscaPVCB();
    ~TBuscaPVCB();
    // rcaFixo > 0 holds the list to that representative's orders.
    void Selecionar(const TFiltroBuscaPVCB &filtro, int rcaFixo);
    void PesquisarColuna(int coluna, const QString &digitado);
    void OrdenarColuna(int coluna);
    const std::vector<TLinhaBuscaPV> &linhas() const { return m_linhas; }
    QString sql() const;
    QString padrao() const { return m_valores.value(QStringLiteral("0")).toString(); }
    int UltimaColunaPesquisa = -1;

private:
    void Abrir(const QString &sql);
    std::unique_ptr<TConsulta> m_q;
    QHash<QString, QVariant> m_valores;
    std::vector<TLinhaBuscaPV> m_linhas;
};

struct TContextoBuscaProCB {
    int empresa = 0, cliente = 0, rca = 0, plano = 0, cobranca = 0;
};

struct TLinhaBuscaProCB {
    int procod = 0;
    QString prodes, uvedes, uveun;
    int uvecod = 0;
    int proembmaster = 0;
    Decimal estdisp, vlven, vlvenunit, percdesc;
    int promocao = 0, campanha = 0, brinde = 0;
};

// Row colour (RGB) by the first rule that holds: no stock maroon, promotion green, campaign
// teal, gift blue, flexible discount the window-text colour (-1), otherwise black.
int CorLinhaBuscaProCB(const TLinhaBuscaProCB &l);

class TBuscaProCB {
public:
    TBuscaProCB();
    ~TBuscaProCB();
    // The list with "%"; raises "Informe o plano de pagamento e o tipo de cobrança do pedido."
    // without plan or charge type.
    void Abrir(const TContextoBuscaProCB &contexto);
    void PesquisarColuna(int coluna, const QString &digitado);
    // A title click: ascending, or descending when the column is clicked again while ascending.
    void OrdenarColuna(int coluna);
    const std::vector<TLinhaBuscaProCB> &linhas() const { return m_linhas; }
    QString sql() const;
    QString padrao() const { return m_valores.value(QStringLiteral("0")).toString(); }
    int UltimaColunaPesquisa = -1;

private:
    void Reabrir(const QString &sql);
    std::unique_ptr<TConsulta> m_q;
    QHash<QString, QVariant> m_valores;
    std::vector<TLinhaBuscaProCB> m_linhas;
};
