#pragma once
// The maintenance of an issued outgoing invoice, without windows: what may be corrected
// (dates, freight, number and series of a third-party invoice, observation, the items' fiscal
// fields), the checks before the save and the save in one transaction. Items are never added
// nor removed; each is written by its own key (nficod).
#include "framework/core/Decimal.h"

#include <QDate>
#include <QTime>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

struct ItemManutencaoNF {
    int nficod = 0;
    Decimal vl, frete, seguro, icmsst, ipi, outrasDesp, desconto;
    int cfop = 0;
    QString cst, cstPisCofins, cstIpi, csosn, beneficio;
    Decimal bcIcms, aliqIcms, vlIcms;
    Decimal bcIcmsSt, aliqIva, aliqIpi, despNRat;
};

struct NotaManutencaoNF {
    int nfcod = 0;
    int empresa = 0;
    int parceiro = 0;
    int opnfcod = 0;
    int numero = 0;
    QString serie;
    int numeroOriginal = 0;
    QString serieOriginal;
    QDate emissao, saida;
    QTime horaSaida;
    QString tipoFrete;   // "C" / "F"
    QString modelo;      // "55" / "01"
    QString tipoEmissao; // "P" own issue, "T" the other party's (number, series and key may change)
    QString chave;       // the NF-e access key
    int transportadora = 0;
    Decimal volumes;
    Decimal vl, vlPro, vlFrete;
    QString obs;
    std::vector<ItemManutencaoNF> itens;
};

namespace ManutencaoNFSaida {

// The search of the window: the company's outgoing invoices whose number is like :0, the
// company bound as :1; every one listed, by number.
QString SqlBuscaNotas();

// True when the invoice may enter edit (its NF-e holds no protocol at all).
bool PodeEditar(int nfcod);

// The invoice as it stands.
NotaManutencaoNF Carregar(int nfcod);

// The origin letter of the CFOP look-up: "E" when the party and the company are in the same
// state, "F" when the party's state is empty or "EX" (abroad), "I" otherwise.
QString LetraOrigemCFOP(int parceiro, int empresa);

// The freight apportioned by the items' values, to cents; the remainder goes to the last
// item so the items add up to the freight.
std::vector<Decimal> RatearFrete(const Decimal &frete, const std::vector<Decimal> &valoresItens);

// Checks before the save (issue and exit dates against the server's date, the values, the
// expense documents of the invoice against its items): a refusal text, or "" when a question was answered no; nullopt =
// may save. `confirmar` answers the questions.
std::optional<QString> ChecarGravacao(const NotaManutencaoNF &nota, const std::function<bool(const QString &)> &confirmar);

// The save in one transaction; raises on failure. Number or series changed: the items get
// the new ones. The access key is written only for an invoice of the other party's issue; a
// customer return ("DC") takes its representative's supervisor.
void Gravar(const NotaManutencaoNF &nota, int usuario);

} // namespace ManutencaoNFSaida
