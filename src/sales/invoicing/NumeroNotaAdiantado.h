#pragma once
// An invoice number drawn ahead of its invoice (el_reserva): a statement of its own, committed
// at once, holds the series' counter row only for itself, so two invoices of one series no
// longer wait for each other's stock rows. The invoice then takes the number out of the drawn
// ones inside its own transaction (f_realizar_faturamento's p_numero). A number whose invoice
// is refused or fails is given back; one the program could not give back (its connection
// lost) goes back when the session ends, or to the same session's next draw.

struct TNumeroNotaAdiantado {
    int layout = 0;
    int numero = 0;     // 0: the operation has no series in the company (nothing drawn)
};

// The number of the next invoice of the order's fiscal operation, for this session. Outside
// any transaction of the caller (else the series row stays held until that one ends).
TNumeroNotaAdiantado ReservarNumeroNotaDoPedido(int empresa, int pedido);
// Gives the number back after its invoice was refused or rolled back; a failure here is
// logged, never raised (the number returns with the session).
void LiberarNumeroNota(int empresa, const TNumeroNotaAdiantado &n);
