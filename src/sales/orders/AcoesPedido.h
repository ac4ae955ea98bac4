#pragma once
// Toolbar actions of the order window beyond typing: the separation map ("Mapear"), the
// order print ("Impr.&Ped") through the print manager, and a supervisor's grant of the
// order's discount requests ("Autorização [F12]").
#include "framework/core/Excecao.h"

#include <QString>

struct UsuarioAutenticado;

class ErroAcaoPedido : public Excecao {
public:
    using Excecao::Excecao;
};

// Refuses an order not chosen, blocked by a discount request or in quotation; opens the
// print manager for "MAPA_SEP_PED" with "P_PVCOD=n" and, only when it returned (printed),
// moves the order to 'MP' (not when another window moved it meanwhile to 'MT', 'FT' or 'EX').
void MapearPedido(int empresa, int pedido);
// "PEDIDO_VENDA" with "P_PVCOD=n&P_USU=u&P_EMP=e".
void ImprimirPedidoVenda(int pedido, int usuario, int empresa);
// The supervisor authenticated on the login window (usufunparcod 0: wrong login or
// password) must reach the company (the built-in login any) and hold the right to
// "formautorizdescespecial"; then the order's requests are granted in his name.
void ConcederAutorizacaoSupervisor(int empresa, int pedido, const UsuarioAutenticado &supervisor);
