#pragma once
// The supplier's representatives (table fornrep): links to parties registered as suppliers'
// representatives (rep). Only the two codes are stored; name, trade name and contacts are
// read from the representative's party row.
#include "framework/data/AtualizacaoSQL.h"

#include <QString>
#include <functional>

class TDataSet;

// The supplier's links (":0" the supplier) with rep_des, rep_fan, rep_cel, rep_fone, rep_fax
// and rep_email.
QString SelecaoRepresentantesFornecedor();
TAtualizacaoSQL AtualizacaoRepresentantesFornecedor();
// The code column's lookup: describe (":0" the code) into the six following columns, and the list.
QString SQLDescricaoRepresentante();
QString SQLListaRepresentantes();

QString PerguntaRetirarRepresentante(const QString &nome);

// The rules of the list, installed on its dataset:
// - rows are added and removed only while the supplier is being inserted or altered (other
//   times the action is refused silently); removing asks PerguntaRetirarRepresentante;
// - a new row takes the supplier's code (0 before its first save);
// - a row is posted only with a representative code above 0 that names a representative not
//   yet linked to the supplier.
void InstalarRegrasRepresentantes(TDataSet &q, std::function<bool()> fornecedorEmEdicao, std::function<int()> codigoFornecedor);
