-- Branch transfers move the physical stock: the transfer operation 5152 and its entry operation
-- 1152 are managerial and accounting ("GC"), like the demo's other operations, so the goods
-- leave the sending branch's stock and wait blocked at the receiving branch until its entry
-- update releases them.
update opnf set opnfsta = 'GC' where opnfcod in (5152, 1152) and coalesce(trim(opnfsta), '') in ('', 'C');
