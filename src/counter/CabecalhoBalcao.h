#pragma once
// The counter order's header check: run before a product is entered, on Enter in the header
// discount and freight, and by the save before it writes anything.
#include "counter/GravacaoPVBalcao.h"

// Required, in this order: seller, customer, operation ("Informe a Operação da Nota
// Fiscal."), plan, charge type. An operation that issues an NF-e needs the customer's delivery
// street and district and a CNPJ/CPF other than "*"; an operation whose layout for the company
// is an NFC-e ("65") needs the customer in the company's state. Refusals raise ErroPVBalcao
// with the field to focus ("rca", "cliente", "operacao", "plano", "cobranca").
void ValidarCabecalhoBalcao(const TCabecalhoBalcao &c);

// The same in two halves, for the save that reads its data in one statement: the codes alone,
// and the checks of a row holding op_status, op_especie, emp_usa_nfe, cli_rua, cli_bairro,
// cli_documento (f_validacao_cabecalho_pedido) and modelo, uf_empresa, uf_cliente
// (ColunasCabecalhoBalcao, whose parameters are company, operation, company, customer).
class TConsulta;
void ValidarCodigosCabecalhoBalcao(const TCabecalhoBalcao &c);
void VerificarCabecalhoBalcao(const TConsulta &dados);
QString ColunasCabecalhoBalcao(int primeiroParametro);

// Some item of the order carries a promotion: the operation, plan, charge type and company of
// the header stay as they are.
bool PedidoPossuiItemPromocao(int pedido, int empresa);

// The company of an order still without items becomes `nova`. A code that names no company
// (MensagemCodigoInexistente) or an order that has items already is refused (ErroPVBalcao on
// "empresa") and the order keeps its company.
void TrocarEmpresaPedidoBalcao(int pedido, int empresa, int nova);
