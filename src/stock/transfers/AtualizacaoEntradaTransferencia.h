#pragma once
// The entry update of a transfer's entry invoice at the receiving branch, inside the caller's
// transaction: refuses an invoice whose lot-controlled items lack lot rows ("As notas abaixo
// têm produtos com Lotes a serem lançados." and the invoice); copies the NF-e key and protocol
// of the sending branch's invoice of the same number and series; for each item releases the
// blocked quantity and records the last entry and the costs at the receiving branch; moves the
// invoice from "NA" to "SA". An invoice in another status counts as updated.
void AtualizarEntradaTransferencia(int notaEntrada, int empresa);
