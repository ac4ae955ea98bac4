#pragma once
// A transfer of goods between two companies of the group, apart from any window: the item
// checks of the typing, the taxes of an item, and the save that writes, in one transaction
// owned by the caller (TControleTransacao), the sending branch's outgoing invoice ("FT", its
// number drawn from f_seqnf inside the transaction), its NF-e row, items, exits and lots
// (f_apontar_lote, earliest validity first), the receiving branch's entry invoice ("NA", same
// number and series) with its NF-e row, items, entries, blocked quantity and lots, the entry
// update when the entry operation moves pending stock, and the receiving branch's blocked
// quantities brought up to date (f_tratar_bloqueada). Any refusal or error leaves nothing.
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "shell/GuardasMenuClassico.h"

#include <QList>
#include <QString>

inline const QString kTituloTransferencia = QStringLiteral("TRANSFERENCIA DE MERCADORIA [v24.06.28.01]");

inline const QString kMensagemEmpresasIguais = QStringLiteral("As Empresas Origem e Destino devem ser diferentes.");
inline const QString kMensagemSemTributacao = QStringLiteral("Não foi possível encontrar dados de tributação para esse produto!");
inline const QString kMensagemDisponivelMenor = QStringLiteral("A quantidade Disponível é menor que a quantidade informada!");
inline const QString kMensagemLotesEntrada = QStringLiteral("As notas abaixo têm produtos com Lotes a serem lançados.");
// the transfer's own stock-count refusal, met at the save (or choosing the sending branch)
inline const QString &kMensagemContagemAberta = kMensagemGravacaoContagemEstoqueAberta;

struct TItemTransferencia {
    int produto = 0;
    int embalagem = 0;          // uvecod of the product
    QString quantidade;         // as typed ("2,5")
    QString valorUnitario;      // per base unit, as typed; empty: the sending branch's real cost
};

struct TTransferencia {
    int origem = 0;             // sending branch
    int destino = 0;            // receiving branch
    int operacao = 0;           // outgoing operation of type "TF"
    QString modelo = QStringLiteral("55");   // "55" NF-e or "01" form
    QString tipoFrete = QStringLiteral("0"); // "0" Emitente, "1" Destinatário, "2" Terceiros
    int transportadora = 0;
    int veiculo = 0;
    QString observacao;
    QList<TItemTransferencia> itens;
};

struct TTransferenciaGravada {
    int notaSaida = 0;          // nfcod of the outgoing invoice
    int notaEntrada = 0;        // nfcod of the receiving branch's entry invoice (N)
    int numero = 0;
    QString serie;
};

// The companies of a transfer: the sending branch one the logged user may work in (usuemp;
// the built-in login works in any), and neither branch with a full stock count open.
void VerificarEmpresasTransferencia(int origem, int destino);

// The field of the window a refused item points at: the user is taken there to correct it.
enum class TCampoTransferencia { Nenhum, Operacao, EmpresaOrigem, EmpresaDestino, Produto, Quantidade };

class TRecusaItemTransferencia : public Excecao {
public:
    TRecusaItemTransferencia(QString mensagem, TCampoTransferencia campo) : Excecao(std::move(mensagem)), m_campo(campo) {}
    TCampoTransferencia campo() const { return m_campo; }

private:
    TCampoTransferencia m_campo;
};

// The checks of one item as typed, in the order the window runs them; the first failure is
// raised with its message. The availability is read without a lock (the save reads it again
// under one). A refusal is a TRecusaItemTransferencia naming its field.
void ValidarItemTransferencia(const TTransferencia &t, const TItemTransferencia &item);

// The whole transfer in one transaction owned by dono.
TTransferenciaGravada GravarTransferencia(const TTransferencia &t, const void *dono);
// What the save tells the user: the invoice's number and series, the base quantities that left
// the sending branch (none when its operation moves no physical stock), and whether the goods
// wait blocked at the receiving branch for its entry update or were entered at once.
QString MensagemTransferenciaGravada(const TTransferencia &t, const TTransferenciaGravada &g);
