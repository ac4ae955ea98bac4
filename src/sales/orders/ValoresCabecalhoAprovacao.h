#pragma once
// The header values of an order edited in the approval window that are not codes: programmed
// date, remote order code, freight, insurance, price index and the two flags of the companion
// shipment invoice. As the codes (CabecalhoAprovacao.h), each value typed is checked and, when
// accepted, written at once on the stored order; a refusal raises ErroCabecalhoPedido (campo
// names the edit to focus) and writes nothing.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QString>

struct TValoresCabecalhoAprovacao {
    QDate programado;                 // "Programado P/"
    QString pedidoRemoto;             // "Ped Remoto" (pvcodrem)
    Decimal frete;                    // "(+)Frete"
    Decimal seguro;                   // "(+)Seguro"
    Decimal indice;                   // "Índice"
    bool acompanhamento = false;      // "Acompanhamento": the order also gets a companion shipment invoice
    bool inscricaoAcompanhamento = false;   // "I.E. para NF AComp.": that invoice prints the state registration
};
TValoresCabecalhoAprovacao CarregarValoresCabecalhoAprovacao(int pedido, int empresa);

// An alteration begins: the programmed date becomes the server's date, and a freight or an
// insurance without value becomes 0. Returns the programmed date before and the one set, for
// giving the alteration up.
struct TInicioAlteracaoAprovacao {
    QDate programadoAntes;
    QDate programadoPosto;
};
TInicioAlteracaoAprovacao IniciarAlteracaoAprovacao(int pedido, int empresa);
// The alteration given up: the programmed date the start set goes back to what it was, unless
// the supervisor typed another one meanwhile.
void DesistirAlteracaoAprovacao(int pedido, int empresa, const TInicioAlteracaoAprovacao &inicio);

// "Programado P/": an invalid date is refused ("Data inválida, proceda a correção.").
void EscolherProgramadoAprovacao(int pedido, int empresa, const QDate &data);

// "Ped Remoto" (at most 10 characters; "" clears it).
void EscolherPedidoRemotoAprovacao(int pedido, int empresa, const QString &codigo);

// The values of the bottom panel. The text is read with the Brazilian comma ("1.234,56"; empty
// is 0); a text that is no number, a negative one or one beyond the column is refused ("Valor
// inválido para o campo."). Freight and insurance are rounded to cents and enter the order's
// totals; the index keeps six places.
enum class ValorCabecalhoAprovacao { Frete, Seguro, Indice };
Decimal LerValorCabecalhoAprovacao(ValorCabecalhoAprovacao valor, const QString &texto);
void EscolherValorAprovacao(int pedido, int empresa, ValorCabecalhoAprovacao valor, const QString &texto);

// The two check boxes, 'S' or 'N'.
enum class MarcaCabecalhoAprovacao { Acompanhamento, InscricaoAcompanhamento };
void EscolherMarcaAprovacao(int pedido, int empresa, MarcaCabecalhoAprovacao marca, bool marcada);
