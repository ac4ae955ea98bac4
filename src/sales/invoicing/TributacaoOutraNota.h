#pragma once
// What the item panel of the other outgoing invoice reads from the registers: the product
// typed (by code, reference or barcode), the quantity available, the tax proposal (fiscal
// operation, tax group chosen by NCM, product and states, product stock row), the item
// checks and the completion of an item when it is written (purchase packaging, PIS/COFINS,
// benefit code). Every value goes bound; nothing typed is pasted into SQL.
#include "framework/business/OperacaoFiscal.h"
#include "framework/core/Excecao.h"
#include "sales/invoicing/ItemOutraNota.h"

#include <optional>

struct TContextoOutraNota {
    int empresa = 0;
    int operacao = 0;
    int cliente = 0;
    int pedido = 0;              // nfpccod, demanded by operations with the order flag
};

// A refusal of the item checks, naming the panel field to focus ("qtde", "produto", "cstipi").
class ErroItemOutraNota : public Excecao {
public:
    ErroItemOutraNota(QString mensagem, QString campo) : Excecao(std::move(mensagem)), m_campo(std::move(campo)) {}
    const QString &campo() const { return m_campo; }

private:
    QString m_campo;
};

// The row of the tax proposal.
struct TPropostaOutraNota {
    QString status;          // opnfsta
    int cfop = 0;
    QString cst;
    Decimal pauta, percRedBC, aliqICMS;
    int csosn = 0;
    Decimal percCredSN;
    Decimal aliqST, pautaST, iva;
    Decimal aliqIPI;
    QString cstIPI;
    QString classTrib;
    Decimal aliqIBSMun, redIBSMun, aliqIBSUF, redIBSUF, aliqCBS, redCBS;
};

enum class TModoBuscaProduto { Codigo, Referencia, CodigoBarras };   // "Pro.", "Ref.", "C.B."

struct TProdutoEncontradoOutraNota {
    int produto = 0;
    QString descricao;
    int embalagem = 0;       // filled when the product has exactly one packaging (for the barcode, one with it)
    int embalagens = 0;
};

class TTributacaoOutraNota {
public:
    // The product typed in the mode; nothing when no product of the company's stock (not out of line) matches.
    static std::optional<TProdutoEncontradoOutraNota> BuscarProduto(int empresa, TModoBuscaProduto modo, const QString &texto);

    // The product list of the item panel ("like :0" on the description): code ("Código"),
    // packaging ("Codigo_Embalagem"), description, barcode, packaging description, the quantity
    // available for sale in packagings, reference, unit, multiplier, real cost and stock of the
    // company's stock rows; by description.
    static QString SqlListaProdutos(int empresa);
    // The packagings of one product with the company's stock row ("like :0" on the
    // description): code, packaging, descriptions, unit, multiplier, reference and barcode.
    static QString SqlEmbalagensProduto(int empresa, int produto);

    // Packaging data of the panel (description, unit, multiplier, unit cost) and the quantity
    // shown as available for the operation type.
    static bool CarregarEmbalagem(int empresa, const QString &tipoOperacao, TItemOutraNota &item, Decimal &disponivel);

    static std::optional<TPropostaOutraNota> LerProposta(const TContextoOutraNota &contexto, int produto);
    // Applies the proposal to the panel's item for quantity, cost and multiplier as typed.
    static void AplicarProposta(const TPropostaOutraNota &p, TItemOutraNota &item);

    // The item checks, in the panel's order; textoQtde is the quantity as typed.
    static void ValidarItem(const TContextoOutraNota &contexto, const RegistroOperacaoFiscal &operacao, const TItemOutraNota &item,
                            const QString &textoQtde, bool qtdeFracionada, const Decimal &disponivel);

    // Purchase packaging, item value and unit values, PIS/COFINS and benefit code of an item being written.
    static void CompletarItem(const TContextoOutraNota &contexto, TItemOutraNota &item);

    // conf_usa_qtde_frac of the company
    static bool UsaQtdeFracionada(int empresa);
};
