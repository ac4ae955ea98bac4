#pragma once
// Small register helpers used around the lookups: the save-time code check, the delete
// confirmation, the description fill on record change, the display of validation errors
// and the query part of report addresses.
#include "framework/search/EventoSQLLookup.h"

#include <QString>
#include <QVariant>

class QTabWidget;
class QWidget;
class ErroDataSet;
class TCampo;
class TFonteDados;

// 'Código "<label>" inexistente!': the refusal of a code that names no record.
QString MensagemCodigoInexistente(const QString &rotulo);

// At save time, for the window's active control: a data-aware code edit whose provider has a
// describe SELECT and whose text is not empty must name an existing code, else raises
// ErroDataSet 'Código "<field label>" inexistente!' carrying the field. True otherwise.
bool ValidarCodigoExistente(QWidget *controle, const TEventoSQLLookup &provedor);

// The same for a plain code edit bound to a code lookup (TCriadorLookup): its text, when not
// empty, must name a record of the lookup's describe SELECT (with the lookup's additional
// parameters). The label is the caption of the QLabel whose buddy the edit is (its object name
// when it has none). Raises Excecao 'Código "<label>" inexistente!'; true otherwise, and for a
// control that is no such edit.
bool ValidarCodigoLookupExistente(QWidget *controle);

// "tem certeza que deseja excluir <oQue>" / "<descricao>"? and, on Yes, deletes the current
// record. A failing delete is shown as a warning. True when deleted.
bool ConfirmarExcluirRegistro(TFonteDados *fonte, const QString &descricao, const QString &oQue);

// Description controls of a record (CarregarDescricoes).
void PreencherDescricao(const QString &sqlDescricao, const QVariant &chave, const QList<QWidget *> &controles);

// A validation error of a field: its tab page (the field's tag) comes forward, its control gets
// the focus and the message is shown as a warning.
void MostrarExcecaoDataSet(const ErroDataSet &erro, QTabWidget *paginas = nullptr);
// The same, after clearing the given integer field.
void MostrarExcecaoLimparCampo(const ErroDataSet &erro, TCampo &campoInteiro);

// "name=value&", or "" when the value is empty; in the value only letters, digits and
// "-._~/:," stay as they are, anything else is percent-encoded.
QString ParametroURL(const QString &nome, const QString &valor);
