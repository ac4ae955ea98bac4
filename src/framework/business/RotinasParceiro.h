#pragma once
#include "framework/session/RegistroUsuarioLogado.h"
// Shared routines about parties: the logged company and employee, the party register that
// is open, and the state registration used in the fiscal files.
#include <QString>
#include <QVariant>

class QWidget;

// EmpresaAtual as an integer value: the usual single parameter of SelecionarValor.
QVariant EmpresaAtualVariant();
// FuncionarioUsuarioLogado: see framework/session/RegistroUsuarioLogado.h
// The party register window that is open, looked at in the order supplier, company,
// employee, supplier representative, sales representative, customer, driver, supervisor,
// promoter: the last open one in that order; nullptr when none is open.
QWidget *FormParceiroAberto();
// State registration of a party for the fiscal files: a customer's delivery registration
// (cli_ie_ent), any other party's parierg; parierg for every party when the session invoices
// at the registration address and the operation kind is not "AC".
QString InscricaoEstadualSintegra(const QString &tipoOperacao, int parceiro);
