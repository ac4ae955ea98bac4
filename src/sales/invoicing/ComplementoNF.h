#pragma once
// ICMS and ST complement invoices: an invoice that adds tax values to an existing invoice of
// the company (the base invoice) without moving goods. Every item repeats a product and
// packaging of the base invoice with quantity and prices zero; only the items whose tax values
// were changed are kept. The save is one transaction owned by the service: the base invoice
// is locked and checked again, the code and (own issue) the number drawn inside it, and the
// header, the items and the NF-e row written together.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QString>
#include <vector>

enum TTipoComplemento : int { tcEntrada = 0, tcSaida = 1 };

struct TItemComplemento {
    int produto = 0;
    int embalagem = 0;
    QString embalagemDes;
    Decimal bcICMS, aliqICMS, vlICMS, bcST, aliqST, vlST, outrasDesp, difalPerc, difalVl;
    // set by the XML import only
    Decimal percRedBC, percRedBCST, vlIsento, aliqIPI, vlIPI, aliqCredSN, vlCredSN;
    QString csosn;              // empty: the base item's
    bool alterado = false;      // one of the eight tax columns changed (other expenses do not count)
};

// The authorisation read from the supplier's NF-e file.
struct TProtocoloComplemento {
    QString chave;              // the Id of infNFe, as written
    QString protocolo, recebimento, mensagem, ambiente, versao, digest, status;
};

struct TDadosComplemento {
    TTipoComplemento tipo = tcSaida;
    int operacao = 0;
    int notaBase = 0;
    int numero = 0;             // typed (entry, issued by the other party)
    QString serie;
    QString observacao;
    QDate emissao, saida;       // empty: the server's date
    std::vector<TItemComplemento> itens;
    TProtocoloComplemento protocolo;
    // the header amounts read from the XML (kept only while no item is written)
    Decimal vlIsento, vlOutros;
};

// A row of the base-invoice list "Lançamento de Complemento de ICMS".
struct TNotaBaseComplemento {
    int nfcod = 0, numero = 0, parceiro = 0, operacao = 0;
    QString serie, nome, tipoOperacao;
    QDate emissao;
    Decimal valor;
};

class TServicoComplemento {
public:
    // The logged company's invoices a complement may refer to: of the type's nature, not
    // cancelled nor "NA", no adjustment or complement, of the complement operation's status,
    // own-issued only when the operation is; latest first.
    static std::vector<TNotaBaseComplemento> ListarNotasBase(TTipoComplemento tipo, int operacao);

    // An invoice's items with the values a complement types, in their order.
    static std::vector<TItemComplemento> ItensDaNota(int nfcod);
    // The base invoice's items, in their order, with the complement values empty.
    static std::vector<TItemComplemento> ItensBase(int notaBase);
    // The memo line "Nota de Complemento de ICMS referente à Nota: …".
    static QString ObservacaoBase(int notaBase);

    // Leaving "Aliq.ICMS" / "Aliq.ICMS.ST": base × rate / 100 to the cent.
    static Decimal ValorPelaAliquota(const Decimal &base, const Decimal &aliquota);
    // Marks the item changed when one of the eight tax columns differs from before.
    static void MarcarAlteracao(const TItemComplemento &antes, TItemComplemento &depois);

    // The save; returns the complement's nfcod.
    int Gravar(const TDadosComplemento &dados);
};
