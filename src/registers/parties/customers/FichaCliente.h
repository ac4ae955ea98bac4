#pragma once
// The customer's record sheet: the toolbar button "Ficha" of the customer window and the
// report request it sends ("zb_ficha_cliente" with P_PARCOD) to the report viewer.
class QToolButton;
class TFormCRUDParceiroBase;

// "Busque um Cliente." without a customer; otherwise the record sheet in the viewer.
void ImprimirFichaCliente(int cliente);

// Puts "Ficha" (tbFicha) into the register's toolbar between "Buscar" and "Sair" and binds it
// to the record sheet of the register's current customer. Answers the button.
QToolButton *InstalarFichaCliente(TFormCRUDParceiroBase *janela);
