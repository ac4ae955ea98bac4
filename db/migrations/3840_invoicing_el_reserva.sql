-- Invoice numbers drawn ahead of their invoice (f_reservar_numero_nf): the cashier's invoice
-- takes its number in a statement of its own before the invoice, so the series' counter row
-- (el) is held for that statement only and not while the invoice waits for its stock rows.
-- A row is a number handed out and not yet on an invoice: the invoice that uses it deletes it
-- in its own transaction (f_realizar_faturamento), so a number is on one invoice at most.
-- elrpid and elrinicio are the session that holds it (its process and start: a process number
-- the server gives again later is another session); a number whose invoice failed is freed
-- (null session, f_liberar_numero_nf) and, like one left by a session that ended, is the next
-- one handed out of its series.
create table if not exists el_reserva (
    elrempparcod integer not null,
    elrlaycod    integer not null,
    elrnum       integer not null,
    elrserie     varchar(4) not null default '',
    elrpid       integer,
    elrinicio    timestamptz,
    primary key (elrempparcod, elrlaycod, elrnum)
);
