#pragma once
// The cash-and-carry window's small makers and its way of telling a refusal, shared by the
// window and its panels.
#include "counter/varejo/PedidoVarejo.h"
#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"

#include <QLineEdit>
#include <QPushButton>

inline QPushButton *BotaoVarejo(QWidget *pai, const char *nome, const char *texto)
{
    auto *b = new QPushButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

inline QLineEdit *EditVarejo(QWidget *pai, const char *nome, bool somenteLeitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    return e;
}

inline int CodigoVarejo(const QLineEdit *e) { return e->text().trimmed().toInt(); }

// a refusal of the model, shown in the system's words with its focus
inline void MostrarErroVarejo(const Excecao &e, QWidget *foco = nullptr)
{
    const auto *recusa = dynamic_cast<const ErroPVVarejo *>(&e);
    if (!e.mensagem().isEmpty()) MostrarMensagem(e.mensagem(), recusa && recusa->informacao() ? tmInformacao : tmAdvertencia);
    if (foco) foco->setFocus();
}
